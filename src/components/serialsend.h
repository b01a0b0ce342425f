#pragma once

#include "common/scheduler.h"
#include "components/sendqueue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zel {

// What the send step needs of a port, so that tests can inject write failures.
class SerialWriter
{
public:
    virtual ~SerialWriter();

    virtual bool isOpen() const = 0;
    // True when everything written has left the program, waiting up to `timeout`.
    virtual bool canWrite(Millis timeout) = 0;
    // Writes the bytes; lastError() is 0 afterwards when that went well.
    virtual void sendBytes(const QByteArray &bytes) = 0;
    virtual int lastError() const = 0;
    virtual QString lastErrorDesc() const = 0;
};

struct SendFraming
{
    bool useCRC = false;
    bool useRS485 = false;
    bool autoCR = true;
    QString rs485adr;
    QString startStr;
};

// The RS-485 address in front of a line: the general-call byte 0xFF, or the byte `rs485adr`
// stands for (decimal, or hexadecimal after "$"; 16 when it is not a number), as the character
// that the wire codec turns back into exactly that byte.
QString rs485Address(bool generalCall, const QString &rs485adr);
// "$#" + the sum of the text's UTF-16 code units + "@" + text.
QString checksumFrame(const QString &text);
// The line as it goes out (without start string and CR): checksum frame or plain text, with the
// address in front when RS-485 is on.
QString frameLine(const QueuedLine &line, const SendFraming &framing);

// How long a queued line still waits (reading what arrives meanwhile) before it goes out, given
// the time since the previous line left the port (none yet on this opening: nullopt). Lines
// queued together leave at least `spacing` apart, so that the escape's "+++" and "a" never run
// into one burst; a line after a quieter spell goes out at once.
Millis sendWait(std::optional<Millis> sinceLastWrite, Millis spacing);

struct ComErrorReport
{
    int code = 0;
    QString text;
};

struct SendOutcome
{
    enum Disposition { Sent, Retry, Dropped };
    Disposition disposition = Sent;
    QString framed;
    // Errors to store and report, in order.
    QList<ComErrorReport> reports;
};

// Sends the head of the queue and keeps the failure counter across calls: a line that fails is
// kept for another attempt while the counter is 3 or less (for ErrFrame always) and dropped,
// with the counter reset, on the failure after that. A success does not reset the counter.
class SendStep
{
public:
    static constexpr Millis WriteCheck { 100 };

    SendOutcome run(SerialWriter &port, const QueuedLine &line, const SendFraming &framing,
        const std::function<bool()> &stopping);
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

} // namespace zel
