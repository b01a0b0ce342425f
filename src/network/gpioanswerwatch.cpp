/*
 * Pairs the texts coming from the Net Port with the commands sent there, and turns a refusal,
 * foreign text or silence into a notice and corrected boxes. Commands enter through awaitAck() and
 * awaitStates(), datagrams through heard(). An acknowledgement does not name its command, so the
 * order of m_awaited is the only link: the oldest entry is the one answered. One single-shot timer
 * serves everything that is due, and when it runs out expired() gives up all of it together.
 */
#include "gpioanswerwatch.h"

#include "common/logging.h"

#include <QSet>

namespace zel {

namespace {

const QLatin1String GpioOk("GPIO OK");
const QLatin1String PwmOk("PWM OK");

bool isAcknowledgement(const QString &text)
{
    // The whole text is compared, so a trailing line end or another case makes it something other
    // than an acknowledgement.
    return text == GpioOk || text == PwmOk;
}

// What the module sent instead of an answer is anybody's data: a few words of it say enough.
QString shortened(const QString &text)
{
    constexpr int Shown = 12;
    const QString line = text.simplified();
    // Twelve characters stay as they are; of thirteen, eleven are kept and the ellipsis makes
    // twelve again.
    return line.size() <= Shown ? line : line.left(Shown - 1) + QChar(0x2026);
}

bool isRefusal(const QString &text)
{
    return text == QLatin1String("GPIO ERROR") || text == QLatin1String("PWM ERROR");
}

} // namespace

GpioAnswerWatch::GpioAnswerWatch(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_timer(scheduler.createTimer())
{
    m_timer->setInterval(AnswerWait);
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { expired(); });
}

GpioAnswerWatch::~GpioAnswerWatch() = default;

void GpioAnswerWatch::awaitAck(
    const QString &command, const QString &ack, int boxIndex, bool before)
{
    if (m_awaited.size() >= MaxAwaited)
        m_awaited.removeFirst();
    m_awaited.append({ command, ack, boxIndex, before });
    // A running timer is left alone: if each command of a long drag restarted it, the silence of
    // the module would not be noticed until the drag ended.
    if (!m_timer->isActive())
        m_timer->start();
}

void GpioAnswerWatch::awaitStates()
{
    m_statesDue = true;
    // Restarted even when it runs, so that the states get the full AnswerWait and not what earlier
    // commands left of it.
    m_timer->stop();
    m_timer->start();
}

void GpioAnswerWatch::readBackDone()
{
    m_statesDue = false;
    // Commands still waiting keep the timer for themselves.
    if (m_awaited.isEmpty())
        m_timer->stop();
}

bool GpioAnswerWatch::answersACommand(const QString &text) const
{
    // "GPIO OK" counts even when nothing is waited for, as when it comes after the time ran out;
    // otherwise a read-back would take it for an output's state.
    return isAcknowledgement(text) || (isRefusal(text) && !m_awaited.isEmpty());
}

void GpioAnswerWatch::answered()
{
    // The module is in GPIO mode after all: what was said of its mode no longer holds. A
    // refusal or a missing Net Port stays until something else is said.
    using Kind = GpioNotice::Kind;
    const Kind kind = m_notice.kind;
    if (kind == Kind::NoAnswer || kind == Kind::NotGpioMode || kind == Kind::ReadAllUnanswered
        || kind == Kind::Switching || kind == Kind::NoLink)
        setNotice(Kind::None, QString());
    // The next answer is due within AnswerWait of this one.
    m_timer->stop();
    if (!m_awaited.isEmpty() || m_statesDue)
        m_timer->start();
}

void GpioAnswerWatch::heard(const QString &text, bool stateDue)
{
    if (isAcknowledgement(text)) {
        // The list may be empty here, after a late or repeated acknowledgement; answered() still
        // withdraws a notice such as NoAnswer.
        if (!m_awaited.isEmpty())
            m_awaited.removeFirst();
        answered();
        return;
    }
    if (isRefusal(text) && !m_awaited.isEmpty()) {
        // Taken off the list before answered(), which starts the timer again only if something
        // else is due. Just this command's box goes back; the later ones may yet be accepted.
        const Awaited refused = m_awaited.takeFirst();
        if (refused.boxIndex >= 0)
            emit boxRestored(refused.boxIndex, refused.before);
        answered();
        setNotice(GpioNotice::Kind::Refused,
            tr("The module refused \"%1\" (%2).").arg(refused.command, text));
        return;
    }
    if (stateDue) {
        answered();
        return;
    }
    if (m_awaited.isEmpty())
        return;
    // Copied because clear() empties the list and the notice still needs its `ack`. One foreign
    // text ends the wait for every command, as it shows the module is not in GPIO mode.
    const Awaited first = m_awaited.constFirst();
    restoreBoxes();
    clear();
    setNotice(GpioNotice::Kind::NotGpioMode,
        tr("\"%1\" came back, not \"%2\": switch to GPIO mode first (\"Switch ON\").")
            .arg(shortened(text), first.ack));
}

void GpioAnswerWatch::expired()
{
    // The commands are the user's last clicks or drags: the page says what to do about them.
    qCDebug(lcNetwork) << "gpio answers missing:" << m_awaited.size() << "states due"
                       << m_statesDue;
    // Kept aside because clear() resets it; restoreBoxes() must also run before clear(), since it
    // reads the list.
    const bool statesDue = m_statesDue;
    restoreBoxes();
    clear();
    if (statesDue) {
        emit readBackUnanswered();
        setNotice(GpioNotice::Kind::ReadAllUnanswered,
            tr("\"read all\" got no answer: switch to GPIO mode first (\"Switch ON\")."));
        return;
    }
    setNotice(GpioNotice::Kind::NoAnswer,
        tr("No answer: switch the module to GPIO mode first (\"Switch ON\")."));
}

void GpioAnswerWatch::restoreBoxes()
{
    // Each box as it was before the first click the module did not take.
    QSet<int> restored;
    // The oldest entry of a box wins. A box ticked and then unticked without an answer has
    // `before` false, then true: it is set to false once, and the second entry is skipped.
    for (const Awaited &awaited : std::as_const(m_awaited)) {
        if (awaited.boxIndex < 0 || restored.contains(awaited.boxIndex))
            continue;
        restored.insert(awaited.boxIndex);
        emit boxRestored(awaited.boxIndex, awaited.before);
    }
}

void GpioAnswerWatch::clear()
{
    m_awaited.clear();
    m_statesDue = false;
    m_timer->stop();
}

void GpioAnswerWatch::switched(bool on, bool linkOpen)
{
    // The silence of earlier commands while the module restarts must not replace the notice set
    // below.
    clear();
    const QString button = on ? tr("Switch ON") : tr("Switch OFF");
    if (!linkOpen) {
        setNotice(GpioNotice::Kind::NoLink,
            tr("No link is open, so the module ignored \"%1\": double-click it first.")
                .arg(button));
        return;
    }
    setNotice(GpioNotice::Kind::Switching,
        on ? tr("\"Switch ON\" sent: the module restarts in GPIO mode.")
           : tr("\"Switch OFF\" sent: the module restarts in its serial mode."));
}

void GpioAnswerWatch::notSent()
{
    setNotice(GpioNotice::Kind::NoNetPort, tr("Nothing was sent: the Net Port field is empty."));
}

void GpioAnswerWatch::setNotice(GpioNotice::Kind kind, const QString &text)
{
    const GpioNotice next { kind, text };
    // A run of equal notices is signalled once. m_notice is set before the signal, so a slot that
    // calls notice() gets the new one.
    if (next == m_notice)
        return;
    m_notice = next;
    emit noticeChanged(m_notice);
}

} // namespace zel
