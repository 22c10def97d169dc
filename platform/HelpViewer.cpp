#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

QPointer<HelpViewer> g_viewer;

} // namespace

QString HelpFileName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')),
                                     path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QStringList HelpFileCandidates(const QString &helpFile, const QString &folder)
{
    QStringList candidates{helpFile};
    const QString name = HelpFileName(helpFile);
    if (!name.isEmpty() && !folder.isEmpty())
        candidates << QDir(folder).filePath(name);
    candidates.removeDuplicates();
    return candidates;
}

QString FindHelpFile(const QString &helpFile, const QString &folder)
{
    for (const QString &candidate : HelpFileCandidates(helpFile, folder)) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isReadable())
            return candidate;
    }
    return {};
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
        move(screen->availableGeometry().center() - rect().center());

    m_browser = new QTextBrowser(this);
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
    m_shownFile = FindHelpFile(helpFile, folder);
    QFile file(m_shownFile);
    if (m_shownFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_shownFile.clear();
        ShowMissing(HelpFileCandidates(helpFile, folder));
        return;
    }
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    m_browser->scrollToAnchor(QString::number(context));
}

void HelpViewer::ShowMissing(const QStringList &lookedFor)
{
    QString html = QStringLiteral("<h3>Файл справки не найден</h3><p>Искали:</p><ul>");
    for (const QString &path : lookedFor)
        html += QStringLiteral("<li>%1</li>").arg(path.toHtmlEscaped());
    html += QStringLiteral("</ul><p>Положите файл справки рядом с программой.</p>");
    m_browser->setHtml(html);
}

void HelpViewer::FollowLink(const QUrl &url)
{
    const bool sameDocument = url.scheme().isEmpty() && url.path().isEmpty();
    if (sameDocument && url.hasFragment())
        m_browser->scrollToAnchor(url.fragment());
    else if (!sameDocument && m_openExternal)
        m_openExternal(url);
}

} // namespace velmora
