// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

class QAbstractButton;
class QDialog;
class QMessageBox;

// Runs `act` as soon as `window` shows, typically inside a modal exec()
// that the caller starts next. Gives up after a few seconds.
void WhenShown(QWidget *window, std::function<void()> act);

// Runs `look` on the message box that the caller brings up next, inside its
// exec(), then closes the box. Gives up after a few seconds.
void WhenBoxShown(std::function<void(QMessageBox *)> look);

// Every way a user closes a sub-window: its "Закрыть" button, the title
// bar's close button, the Esc key; named as the tests' rows name them.
enum class ClosePath { Button, TitleBar, Esc };
Q_DECLARE_METATYPE(ClosePath)

inline constexpr std::array<std::pair<const char *, ClosePath>, 3> kClosePaths{{
    {"Закрыть", ClosePath::Button},
    {"title bar", ClosePath::TitleBar},
    {"Esc", ClosePath::Esc},
}};

// Types `text` into `widget` a character a key press, Cyrillic and other
// letters beyond QTest's Latin ones included.
void TypeText(QWidget *widget, const QString &text);

// Closes `window` the way `path` says; `button` is its "Закрыть".
void CloseBy(ClosePath path, QDialog *window, QAbstractButton *button);
