#include "afterfirstpaint.h"

#include <QEvent>
#include <QWidget>

namespace zel {

AfterFirstPaint::AfterFirstPaint(QWidget *window, std::function<void()> step)
    : QObject(window)
    , m_window(window)
    , m_step(std::move(step))
{
    window->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_step();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace zel
