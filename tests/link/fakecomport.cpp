/*
 * Plays the serial port for the link tests, with its delays run by the shared scheduler. Both
 * setters store a request and lead to openWhenRequested, whose timer opens the port or reports the
 * scripted error. Written lines are recorded and passed to the responder, whose replies return
 * through a second timer. Deactivation and fail both end in drop.
 */
#include "fakecomport.h"

FakeComPort::FakeComPort(QObject *parent)
    : zel::AbstractComPort(parent)
{ }

void FakeComPort::setActive(bool active)
{
    m_active = active;
    if (active)
        openWhenRequested();
    else
        drop();
}

void FakeComPort::setConnected(bool connected)
{
    m_connected = connected;
    // Clearing the flag leaves an open port open; it only stops an opening still under way.
    if (connected)
        openWhenRequested();
}

void FakeComPort::SendStringEx(const QString &text, const QString &atend, bool withCR)
{
    // Stored before the open check, so even a dropped send changes AutoCR.
    m_autoCR = withCR;
    if (!m_open) {
        ++m_dropped;
        return;
    }
    const Sent sent { text, atend, withCR, zel::Scheduler::instance().now().count() };
    m_sent << sent;
    emit OnSendStr(text);
    if (!m_responder)
        return;
    const QStringList replies = m_responder(sent);
    if (replies.isEmpty())
        return;
    // A line written at 50 is answered at 70. m_open is tested before each reply, since a slot
    // handling one line may close the port.
    zel::Scheduler::instance().singleShot(ReplyDelay, this, [this, replies] {
        for (const QString &line : replies) {
            if (m_open)
                receive(line);
        }
    });
}

void FakeComPort::fail(int error, const QString &desc)
{
    emit OnComError(error, desc);
    drop();
    // This must follow drop, which clears m_active.
    if (m_staysActiveAfterLoss)
        m_active = true;
}

QStringList FakeComPort::sentTexts() const
{
    QStringList texts;
    for (const Sent &s : m_sent)
        texts << s.text;
    return texts;
}

QList<qint64> FakeComPort::sendTimes(const QString &text) const
{
    QList<qint64> times;
    for (const Sent &s : m_sent) {
        if (s.text == text)
            times << s.at;
    }
    return times;
}

void FakeComPort::openWhenRequested()
{
    if (!m_active || !m_connected || m_open || m_opening || !m_opens)
        return;
    m_opening = true;
    zel::Scheduler::instance().singleShot(m_openDelay, this, [this] {
        m_opening = false;
        // The request may have been withdrawn during the delay. m_opening is already cleared, so a
        // later request can start a new timer.
        if (!m_active || !m_connected)
            return;
        if (m_openError != 0) {
            m_active = false;
            m_connected = false;
            emit OnComError(m_openError, m_openErrorText);
            emit OnDisconnected();
            return;
        }
        m_open = true;
        emit OnConnected();
    });
}

void FakeComPort::drop()
{
    if (!m_open)
        return;
    // The state changes before the signals, so a slot that stops the port again finds it closed
    // and drop returns at once.
    m_open = false;
    m_active = false;
    if (m_reportsDisconnect) {
        // The disconnection step clears the request; the real component reports a stop
        // twice, and the link must take both.
        m_connected = false;
        emit OnDisconnected();
        emit OnDisconnected();
    }
}
