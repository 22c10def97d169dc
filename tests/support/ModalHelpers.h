#pragma once

#include <QWidget>

#include <functional>

// Runs `act` as soon as `window` shows, typically inside a modal exec()
// that the caller starts next. Gives up after a few seconds.
void WhenShown(QWidget *window, std::function<void()> act);
