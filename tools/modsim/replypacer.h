#pragma once

#include "common/scheduler.h"

#include <QByteArray>
#include <QList>
#include <functional>

class QObject;

namespace zel {

// Lets the pieces of the module's replies out at the times its faults give them, on the
// program's Scheduler: the first piece of a reply after a delay, the next ones a pace apart,
// and never before the last piece scheduled earlier, since the module answers one command at a
// time and a reply never overtakes the one before it. One pacer per link.
class ReplyPacer
{
public:
    using Send = std::function<void(const QByteArray &piece)>;

    // Pieces are sent only while `context` lives.
    explicit ReplyPacer(const QObject *context);

    // A piece due now is sent before this returns.
    void schedule(Millis delay, Millis pace, const QList<QByteArray> &pieces, const Send &send);
    // Forgets every piece not sent yet (the module lost power or restarted).
    void cancel();

    // Scheduler time at which the last piece scheduled leaves.
    Millis freeAt() const { return m_freeAt; }
    // Changes with every cancel(): a step scheduled before it can tell that it is stale.
    quint64 generation() const { return m_generation; }

private:
    void sendAt(Millis delay, const QByteArray &piece, const Send &send);

    const QObject *m_context;
    Millis m_freeAt { 0 };
    quint64 m_generation = 0;
};

} // namespace zel
