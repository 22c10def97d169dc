// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SubWindow.h"

#include "app/Application.h"
#include "cli/Version.h"
#include "drawing/Colors.h"

#include <QPainter>
#include <QShowEvent>

SubWindow::SubWindow(const QString &name, const QSize &clientSize, Qt::WindowFlags titleBar,
                     QWidget *owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | titleBar), m_owner(owner)
{
    setWindowTitle(QString(kApplicationTitle) + QStringLiteral(" - ") + name);
    setWindowIcon(ProgramIcon());
    // Not application-modal: the main window is hidden meanwhile anyway, and
    // the help window, like the old separate help program, must stay usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(clientSize);
}

void SubWindow::done(int result)
{
    // A dialog re-centres at every show unless placed from code; placing it
    // where it was closed brings it back there next time. Its client area,
    // not its frame: closed before the window manager has told Qt the frame,
    // pos() would be the client's corner and the window come back lower.
    const QRect where = geometry();
    QDialog::done(result);
    setGeometry(where);
    if (QWidget *owner = Owner())
        owner->show();
}

void SubWindow::FormActivate()
{
    if (QWidget *owner = Owner())
        owner->hide();
}

void SubWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void SubWindow::paintEvent(QPaintEvent *)
{
    // White whatever the desktop's theme; painted rather than set in the
    // palette, which the lists, the fields and the scroll bars would inherit.
    QPainter(this).fillRect(rect(), QColor(velmora::kWhite));
}

QWidget *SubWindow::Owner() const
{
    return m_owner ? m_owner : Application.MainForm();
}
