// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstShow.h"

#include <QEvent>
#include <QWidget>

namespace velmora {

namespace {

class FirstShow : public QObject
{
public:
    FirstShow(QWidget *window, std::function<void()> prepare)
        : QObject(window), m_prepare(std::move(prepare))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's children are shown by now; the window itself is not
        // yet mapped, let alone painted.
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            m_prepare();
        }
        return false;
    }

private:
    std::function<void()> m_prepare;
};

} // namespace

void OnFirstShow(QWidget *window, std::function<void()> prepare)
{
    new FirstShow(window, std::move(prepare));
}

} // namespace velmora
