#pragma once

#include "common/scheduler.h"

#include <QString>

namespace zel {

// What the configuration sequencer needs of the link it runs over, and the link's pace.
class CommandChannel
{
public:
    // How the sequencer paces a run over this link.
    struct StepPolicy
    {
        // Before the first line, and between a completed line and the next.
        Millis firstInterval;
        Millis interval;
    };

    virtual ~CommandChannel() = default;

    virtual StepPolicy stepPolicy() const = 0;
    // The module takes configuration commands now (AT command mode on the serial link).
    virtual bool inCommandMode() const = 0;
    // Makes `line` the pending command, answered when `endMarker` arrives (empty: any line).
    virtual void sendCommand(const QString &line, const QString &endMarker) = 0;
    // The end marker of `line` in a read or a write over this link (empty: any answer).
    virtual QString endMarkerFor(const QString &line, bool writeMode) const = 0;
    // A sequence starts: time-outs counted before no longer stop it.
    virtual void beginAfresh() = 0;
    // Each step of a run, before its line is taken (the UDP link stays open).
    virtual void beforeStep() { }
    // The list was walked to its end.
    virtual void sequenceDone() { }
};

} // namespace zel
