#pragma once

#include "components/comsettings.h"

#include <QString>

namespace zel {

// What the serial worker (TVxComThread) tells its owner, and all it may reach of it. Every call
// runs on the owner's thread while the worker waits for it to return, so an implementation may
// queue lines to send from inside any of them. Calls stop for good once the worker is abandoned.
class SerialWorkerReports
{
public:
    // The port opened and was configured as requested.
    virtual void portOpened() = 0;
    // A line (line mode) or packet (packet mode) arrived, or (`endMarker`) the end marker stands
    // in for the empty read after a reply. Never empty.
    virtual void lineReceived(const QString &line, bool endMarker) = 0;
    // The head of the send queue went out; `linesLeft` are still queued.
    virtual void lineSent(int linesLeft) = 0;
    virtual void modemLineChanged(ModemLine line, bool level) = 0;
    // A failure, with the code and text that OnComError carries.
    virtual void comError(int code, const QString &text) = 0;
    // The disconnection step: the port is no longer open (or the worker is ending).
    virtual void portDisconnected() = 0;
    // The worker has left its loop and is about to end.
    virtual void workerEnded() = 0;

protected:
    // Not deleted through this interface: the owner outlives its reports.
    ~SerialWorkerReports() = default;
};

} // namespace zel
