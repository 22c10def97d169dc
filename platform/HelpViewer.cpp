// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpViewer.h"

#include "platform/HelpTables.h"
#include "platform/PlainToolTip.h"
#include "platform/PlaceOnScreen.h"
#include "tables/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

QPointer<HelpViewer> g_viewer;

// A local path, relative or absolute, with nothing of a host or query.
bool IsPlainPath(const QUrl &url)
{
    return url.scheme().isEmpty() && url.host().isEmpty() && url.userInfo().isEmpty()
           && !url.hasQuery();
}

// Loads what a help page names from the help file's folder only: regular
// files within it, read without blocking and only so large, and images
// within the limits of a page. Qt reads a file itself whenever an image
// comes back empty, so a refused image is always answered with a picture
// of our own.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        // A second guard behind the size read before decoding.
        if (QImageReader::allocationLimit() == 0)
            QImageReader::setAllocationLimit(int(kMaxHelpPageImageBytes / (1024 * 1024)));
    }

    // A new page: its images come from `folder`, within a budget of their own.
    void StartPage(const QString &folder)
    {
        m_folder = folder;
        m_imageBytes = 0;
        m_overBudget = false;
    }

    // Called once for each address of a page: the document keeps what comes
    // back, so the budget counts each image the page holds.
    QVariant loadResource(int type, const QUrl &url) override
    {
        if (type != QTextDocument::ImageResource)
            return QByteArray();
        const QImage image = LoadImage(url);
        // As a pixmap: Qt draws an image by converting it anew for each
        // reference at each paint.
        return QPixmap::fromImage(image.isNull() ? BrokenHelpImage() : image);
    }

protected:
    // The page's title attributes show as the text they are; Qt would show
    // them as rich text.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QTextBrowser::event(event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint at = viewport()->mapFrom(this, help->pos());
        const QString title = viewport()->rect().contains(at)
                                  ? cursorForPosition(at).charFormat().toolTip()
                                  : QString();
        if (title.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), PlainToolTip(title), viewport());
        }
        return true;
    }

private:
    QImage LoadImage(const QUrl &url)
    {
        QString path;
        if (url.isLocalFile())
            path = url.toLocalFile();
        else if (IsPlainPath(url))
            path = url.path();
        if (path.isEmpty() || m_folder.isEmpty())
            return {};
        const QString inside = FileInsideFolder(QDir(m_folder).filePath(path), m_folder);
        if (inside.isEmpty())
            return {};
        FileBytes file = ReadRegularFile(inside, kMaxHelpBytes);
        if (file.result != FileRead::Read)
            return {};
        QBuffer buffer(&file.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kMaxHelpImageSide
            || size.height() > kMaxHelpImageSide)
            return {};
        const qint64 area = qint64(size.width()) * size.height();
        m_overBudget = m_overBudget || m_imageBytes + 4 * area > kMaxHelpPageImageBytes;
        if (m_overBudget)
            return {};
        m_imageBytes += 4 * area;
        const QImage image = reader.read();
        // a file that decodes larger than it said is not believed
        return qint64(image.width()) * image.height() <= area ? image : QImage();
    }

    QString m_folder;
    qint64 m_imageBytes = 0;
    bool m_overBudget = false;
};

} // namespace

QString HelpFileName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')),
                                     path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString HelpFilePath(const QString &helpFile, const QString &folder)
{
    const QString name = HelpFileName(helpFile);
    if (name.isEmpty() || folder.isEmpty())
        return {};
    return QDir(folder).filePath(name);
}

HelpLink ClassifyHelpLink(const QUrl &url, const QString &helpFileName)
{
    const QString scheme = url.scheme();
    if (IsPlainPath(url) && url.hasFragment()) {
        const QString path = QDir::cleanPath(url.path());
        if (url.path().isEmpty()
            || (!helpFileName.isEmpty() && path.compare(helpFileName, Qt::CaseInsensitive) == 0))
            return {HelpLink::Anchor, url.fragment()};
    }
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty()
        && url.userInfo().isEmpty())
        return {HelpLink::Web, {}};
    if (scheme == u"mailto" && !url.path().isEmpty())
        return {HelpLink::Mail, {}};
    return {};
}

QUrl SafeMailLink(const QUrl &url)
{
    QStringList kept;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString &field : query.split(u'&', Qt::SkipEmptyParts)) {
        const QString name = QUrl::fromPercentEncoding(field.section(u'=', 0, 0).toUtf8());
        for (const char *allowed : {"subject", "body", "cc"}) {
            if (name.compare(QLatin1StringView(allowed), Qt::CaseInsensitive) == 0)
                kept << field;
        }
    }
    QUrl safe;
    safe.setScheme(QStringLiteral("mailto"));
    safe.setPath(url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (!kept.isEmpty())
        safe.setQuery(kept.join(u'&'), QUrl::TolerantMode);
    return safe;
}

QImage BrokenHelpImage()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    QPainter painter(&image);
    painter.setPen(QColor(160, 0, 0));
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
    return image;
}

HelpViewer *HelpViewer::ShowTopic(const QString &helpFile, int context, const QString &folder,
                                  const HelpWindow &window)
{
    if (!g_viewer) {
        g_viewer = new HelpViewer;
        // A top-level widget must not outlive the application object.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_viewer, &HelpViewer::DestroyViewer);
    }
    HelpViewer *viewer = g_viewer;
    viewer->Present(window);
    viewer->Load(helpFile, context, folder);
    if (viewer->isMinimized())
        viewer->showNormal();
    else
        viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

HelpViewer *HelpViewer::Instance()
{
    return g_viewer;
}

void HelpViewer::DestroyViewer()
{
    delete g_viewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(620, 520);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(PlaceOnScreen(size(), screen->availableGeometry()));

    m_browser = new HelpBrowser(this);
    // Links are followed here: topics by anchor, addresses in the browser.
    m_browser->setOpenLinks(false);
    m_browser->document()->setDocumentMargin(12);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

void HelpViewer::Present(const HelpWindow &window)
{
    setWindowTitle(window.title);
    setWindowIcon(window.icon);
    m_openExternal = window.openExternal;
}

void HelpViewer::Load(const QString &helpFile, int context, const QString &folder)
{
    // Read afresh at every request: the file may have been edited meanwhile.
    const QString path = HelpFilePath(helpFile, folder);
    const FileBytes file = ReadRegularFile(path, kMaxHelpBytes);
    auto *browser = static_cast<HelpBrowser *>(m_browser);
    m_shownFile.clear();
    browser->StartPage({});
    if (path.isEmpty() || file.result != FileRead::Read) {
        ShowMissing(path, file.result == FileRead::TooLarge);
        return;
    }
    const QString html = QString::fromUtf8(file.bytes);
    if (!HelpTablesFit(html)) {
        ShowRefused(path);
        return;
    }
    m_shownFile = path;
    browser->StartPage(QFileInfo(path).absolutePath());
    m_browser->setHtml(html);
    m_browser->scrollToAnchor(QString::number(context));
}

void HelpViewer::ShowMissing(const QString &lookedFor, bool tooLarge)
{
    const QString heading = tooLarge ? QStringLiteral("Файл справки больше 4 МБ и не прочитан")
                                     : QStringLiteral("Файл справки не найден");
    m_browser->setHtml(QStringLiteral("<h3>%1</h3><p>Искали: %2</p>"
                                      "<p>Положите файл справки рядом с программой.</p>")
                           .arg(heading, lookedFor.toHtmlEscaped()));
}

void HelpViewer::ShowRefused(const QString &path)
{
    m_browser->setHtml(QStringLiteral("<h3>Файл справки не показан</h3>"
                                      "<p>Таблицы в нём вложены глубже %1 уровней "
                                      "или в них больше %2 ячеек.</p><p>Файл: %3</p>")
                           .arg(kMaxHelpTableDepth)
                           .arg(kMaxHelpTableCells)
                           .arg(path.toHtmlEscaped()));
}

void HelpViewer::FollowLink(const QUrl &url)
{
    const HelpLink link = ClassifyHelpLink(url, HelpFileName(m_shownFile));
    switch (link.kind) {
    case HelpLink::Anchor:
        m_browser->scrollToAnchor(link.anchor);
        break;
    case HelpLink::Web:
        if (m_openExternal)
            m_openExternal(url);
        break;
    case HelpLink::Mail:
        if (m_openExternal)
            m_openExternal(SafeMailLink(url));
        break;
    case HelpLink::Refused:
        QToolTip::showText(
            QCursor::pos(),
            PlainToolTip(QStringLiteral("Ссылка не открывается: %1").arg(url.toDisplayString())),
            m_browser->viewport());
        break;
    }
}

} // namespace velmora
