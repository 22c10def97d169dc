// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/platform/HostileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class NoResources : public QTextDocument
{
public:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

HostileTexts::HostileTexts()
    : m_dir(QDir::tempPath() + QStringLiteral("/velmora-hostile-XXXXXX")),
      m_fifo(m_dir.filePath(QStringLiteral("image")))
{
    if (m_dir.isValid())
        mkfifo(QFile::encodeName(m_fifo).constData(), 0600);
}

bool HostileTexts::Ready() const
{
    struct stat info;
    return stat(QFile::encodeName(m_fifo).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

void HostileTexts::AddRows() const
{
    QTest::addColumn<QString>("text");

    // The FIFO before /dev/zero: where markup gets through, waiting on the
    // FIFO stops the run before /dev/zero fills the memory.
    QTest::newRow("link") << QStringLiteral("<a href=\"https://velmora.example.org/\">velmora</a>");
    QTest::newRow("style block") << QStringLiteral("<style>* { font-size: 400px }</style>big");
    QTest::newRow("30 nested tables")
        << QStringLiteral("<table><tr><td>").repeated(30) + QStringLiteral("x")
               + QStringLiteral("</td></tr></table>").repeated(30);
    QTest::newRow("image from a FIFO") << QStringLiteral("<img src=\"%1\">").arg(m_fifo);
    QTest::newRow("image from /dev/zero") << QStringLiteral("<img src=\"/dev/zero\">");
}

bool HostileTexts::FifoUnread() const
{
    const int writer = open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) {
        close(writer);
        return false;
    }
    return errno == ENXIO;
}

QString ShownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    NoResources document;
    document.setHtml(tip);
    return document.toPlainText();
}

QString ToolTipAt(QWidget *widget, QPoint at)
{
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
