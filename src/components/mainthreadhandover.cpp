#include "mainthreadhandover.h"

#include <QThread>

namespace zel {

MainThreadHandover::MainThreadHandover(QObject *context)
    : m_context(context)
    , m_state(std::make_shared<State>())
{
}

bool MainThreadHandover::run(std::function<void()> step)
{
    Q_ASSERT(QThread::currentThread() != m_context->thread());
    std::unique_lock lock(m_state->lock);
    if (m_state->released)
        return false;
    const quint64 ticket = ++m_issued;
    // Posted under the lock, so release() cannot slip in between the check and the post: the
    // context is alive here, and once it goes its queued events go with it.
    QMetaObject::invokeMethod(
        m_context,
        [state = m_state, ticket, step = std::move(step)] {
            {
                std::lock_guard guard(state->lock);
                if (state->released)
                    return;
            }
            step();
            {
                std::lock_guard guard(state->lock);
                state->finished = ticket;
            }
            state->changed.notify_all();
        },
        Qt::QueuedConnection);
    m_state->changed.wait(lock, [&] { return m_state->released || m_state->finished >= ticket; });
    return !m_state->released;
}

void MainThreadHandover::release()
{
    {
        std::lock_guard guard(m_state->lock);
        m_state->released = true;
    }
    m_state->changed.notify_all();
}

bool MainThreadHandover::released() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->released;
}

} // namespace zel
