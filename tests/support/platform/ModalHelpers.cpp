// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/platform/ModalHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

void WhenShown(QWidget *window, std::function<void()> act)
{
    auto *timer = new QTimer;
    auto deadline = std::make_shared<int>(500);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, target = QPointer(window), act] {
        if (target && target->isVisible()) {
            timer->deleteLater();
            timer->stop();
            act();
        } else if (--*deadline <= 0) {
            timer->stop();
            timer->deleteLater();
            qWarning("WhenShown: the window never showed");
        }
    });
    timer->start(10);
}

void WhenBoxShown(std::function<void(QMessageBox *)> look)
{
    auto *timer = new QTimer;
    auto deadline = std::make_shared<int>(500);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box && --*deadline > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (!box) {
            qWarning("WhenBoxShown: no message box came up");
            return;
        }
        look(box);
        box->close();
    });
    timer->start(10);
}

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(widget, &press);
    }
}

void CloseBy(ClosePath path, QDialog *window, QAbstractButton *button)
{
    switch (path) {
    case ClosePath::Button:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case ClosePath::TitleBar:
        // as the window manager asks: through the native window
        window->windowHandle()->close();
        break;
    case ClosePath::Esc:
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        break;
    }
}
