// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A window opened modally from the main window. While it is open its owner
// is hidden; however it is closed (its button, the title bar, Esc), the
// owner comes back (and the main window, shown again, reloads its table).
class SubWindow : public QDialog
{
public:
    // `name` follows the program's title in the window's title; without an
    // `owner` the application's main window is the owner.
    SubWindow(const QString &name, const QSize &clientSize, Qt::WindowFlags titleBar,
              QWidget *owner = nullptr);

    void done(int result) override;

protected:
    // Once at every opening, not when the user merely switches programs.
    virtual void FormActivate();
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *Owner() const;

    QWidget *m_owner;
};
