#include "SubWindow.h"

#include "Main.h"

#include <QShowEvent>

SubWindow::SubWindow(const QString &title, const QSize &clientSize, Qt::WindowFlags titleBar)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | titleBar)
{
    setWindowTitle(title);
    // Not application-modal: the main window is hidden meanwhile anyway, and
    // the help window, like the old separate help program, must stay usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void SubWindow::done(int result)
{
    // A dialog re-centres at every show unless placed from code; placing it
    // where it was closed brings it back there next time.
    const QPoint where = pos();
    QDialog::done(result);
    move(where);
    if (MainF)
        MainF->show();
}

void SubWindow::FormActivate()
{
    if (MainF)
        MainF->hide();
}

void SubWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}
