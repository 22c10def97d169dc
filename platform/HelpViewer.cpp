#include "platform/HelpViewer.h"

#include "platform/PlaceOnScreen.h"
#include "tables/RegularFile.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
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
// files within it, read without blocking and only so large. Qt reads a file
// itself whenever an image comes back empty, so a refused image is always
// answered with a picture of our own.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

    void SetFolder(const QString &folder) { m_folder = folder; }

    QVariant loadResource(int type, const QUrl &url) override
    {
        if (type != QTextDocument::ImageResource)
            return QByteArray();
        const QImage image = LoadImage(url);
        return image.isNull() ? BrokenHelpImage() : image;
    }

private:
    QImage LoadImage(const QUrl &url) const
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
        const FileBytes file = ReadRegularFile(inside, kMaxHelpBytes);
        return file.result == FileRead::Read ? QImage::fromData(file.bytes) : QImage();
    }

    QString m_folder;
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
    if (path.isEmpty() || file.result != FileRead::Read) {
        m_shownFile.clear();
        browser->SetFolder({});
        ShowMissing(path, file.result == FileRead::TooLarge);
        return;
    }
    m_shownFile = path;
    browser->SetFolder(QFileInfo(path).absolutePath());
    m_browser->setHtml(QString::fromUtf8(file.bytes));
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

void HelpViewer::FollowLink(const QUrl &url)
{
    const HelpLink link = ClassifyHelpLink(url, HelpFileName(m_shownFile));
    switch (link.kind) {
    case HelpLink::Anchor:
        m_browser->scrollToAnchor(link.anchor);
        break;
    case HelpLink::Web:
    case HelpLink::Mail:
        if (m_openExternal)
            m_openExternal(url);
        break;
    case HelpLink::Refused:
        QToolTip::showText(QCursor::pos(),
                           QStringLiteral("Ссылка не открывается: %1").arg(url.toDisplayString()),
                           m_browser->viewport());
        break;
    }
}

} // namespace velmora
