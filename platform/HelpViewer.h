#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QUrl;

namespace velmora {

// The help file is an HTML page in UTF-8; a topic is the place of an anchor
// named by its context number: <a name="10"> starts topic 10.

// The file name of a path written in either style:
//   HelpFileName("C:\\WORK\\Velmora\\Velmora.hlp") -> "Velmora.hlp"
//   HelpFileName("/opt/velmora/Velmora.hlp") -> "Velmora.hlp"
QString HelpFileName(const QString &path);

// Where a help file is looked for, in order: the path as given, then, as the
// old help system searched its own folders, the same name in `folder`:
//   HelpFileCandidates("C:\\WORK\\Velmora\\Velmora.hlp", "/opt/velmora/")
//     -> {"C:\\WORK\\Velmora\\Velmora.hlp", "/opt/velmora/Velmora.hlp"}
QStringList HelpFileCandidates(const QString &helpFile, const QString &folder);

// The first candidate that is a readable file; empty when there is none.
QString FindHelpFile(const QString &helpFile, const QString &folder);

// How the help window presents itself, and who opens the links that lead
// out of the help.
struct HelpWindow
{
    QString title;
    QIcon icon;
    std::function<void(const QUrl &)> openExternal;
};

// The one help window of the program. It belongs to no other window and is
// never modal, so it stays open beside the program's own windows; it is
// closed when the program ends.
class HelpViewer : public QWidget
{
public:
    // Shows topic `context` of the help file found for `helpFile` and
    // `folder`, or says which files were looked for. Creates the window on
    // the first request and reuses it afterwards.
    static HelpViewer *ShowTopic(const QString &helpFile, int context, const QString &folder,
                                 const HelpWindow &window);
    // The window if one is open, else null.
    static HelpViewer *Instance();
    static void DestroyViewer();

    QTextBrowser *Browser() const { return m_browser; }
    // The file shown; empty after a request that found none.
    QString ShownFile() const { return m_shownFile; }

private:
    HelpViewer();

    void Present(const HelpWindow &window);
    void Load(const QString &helpFile, int context, const QString &folder);
    void ShowMissing(const QStringList &lookedFor);
    void FollowLink(const QUrl &url);

    QTextBrowser *m_browser;
    QString m_shownFile;
    std::function<void(const QUrl &)> m_openExternal;
};

} // namespace velmora
