#pragma once

#include <QDialog>

// A window opened modally from the main window. While it is open the main
// window is hidden; however it is closed (its button, the title bar, Esc),
// the main window comes back and reloads its table.
class SubWindow : public QDialog
{
public:
    SubWindow(const QString &title, const QSize &clientSize, Qt::WindowFlags titleBar);

    void done(int result) override;

protected:
    // Once at every opening, not when the user merely switches programs.
    virtual void FormActivate();
    void showEvent(QShowEvent *event) override;
};
