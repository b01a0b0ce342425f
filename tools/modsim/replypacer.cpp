/*
 * Turns a delay and a pace into due times on the Scheduler and stamps each timer with the current
 * generation, so cancel() can void outstanding pieces without keeping track of them.
 */
#include "replypacer.h"

#include <algorithm>

namespace zel {

ReplyPacer::ReplyPacer(const QObject *context)
    : m_context(context)
{ }

void ReplyPacer::schedule(
    Millis delay, Millis pace, const QList<QByteArray> &pieces, const Send &send)
{
    const Millis now = Scheduler::instance().now();
    // At time 100 with the line free, delay 50 and pace 10 send three pieces at 150, 160 and 170,
    // and m_freeAt ends at 170.
    Millis at = std::max(now + delay, m_freeAt);
    for (const QByteArray &piece : pieces) {
        m_freeAt = at;
        sendAt(at - now, piece, send);
        at += pace;
    }
}

void ReplyPacer::cancel()
{
    ++m_generation;
    m_freeAt = Millis(0);
}

void ReplyPacer::sendAt(Millis delay, const QByteArray &piece, const Send &send)
{
    if (delay.count() <= 0) {
        send(piece);
        return;
    }
    Scheduler::instance().singleShot(delay, m_context, [this, piece, send, g = m_generation] {
        if (g == m_generation)
            send(piece);
    });
}

} // namespace zel
