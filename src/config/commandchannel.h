#pragma once

#include <QString>

namespace zel {

class ProgressSink;

// What a read or write sequencer needs of the link it runs over.
class CommandChannel
{
public:
    virtual ~CommandChannel() = default;

    // The module takes configuration commands now (AT command mode on the serial link).
    virtual bool inCommandMode() const = 0;
    // Makes `line` the pending command, answered when `endMarker` arrives (empty: any line).
    virtual void sendCommand(const QString &line, const QString &endMarker) = 0;
    // A sequence starts: time-outs counted before no longer stop it, muted input is heard again.
    virtual void beginAfresh() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The adapter of the progress dialog (nullptr: none); it must outlive the link or be reset.
    virtual void setProgressSink(ProgressSink *sink) = 0;
    // The progress dialog when one is open, else nullptr.
    virtual ProgressSink *openProgress() const = 0;
};

} // namespace zel
