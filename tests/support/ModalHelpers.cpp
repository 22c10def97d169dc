#include "ModalHelpers.h"

#include <QPointer>
#include <QTimer>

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
