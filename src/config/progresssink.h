#pragma once

#include <QString>

namespace zel {

// What the link needs of the progress dialog that accompanies a read or write sequence. The
// dialog is a window the core does not know; the main window adapts it to this interface and
// hands it to the controller. An adapter whose dialog is gone reports isOpen() false, and then
// the link touches nothing else.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;

    virtual bool isOpen() const = 0;
    // Counts one failed command: errors + 1, the name appended to the error list and selected,
    // the count shown in red, the close button shown.
    virtual void IncError(const QString &commandName) = 0;
    // The read is trying to regain AT mode: "Attempt to solve connection problems ... " in
    // green in the status line; error list, close button and count hidden; errors := 0.
    virtual void showRecovery() = 0;
    // "Reading stopped!" in red in the status line.
    virtual void showStopped() = 0;
    // The bar's position and the detail line with the last answer.
    virtual void setPosition(int position) = 0;
    virtual void setDetail(const QString &detail) = 0;
};

} // namespace zel
