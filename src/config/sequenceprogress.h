#pragma once

#include "progresssink.h"

#include <QString>

namespace zel {

// What the read and write sequencers need of the progress dialog beyond the link's
// ProgressSink: opening a fresh dialog, its picture, maximum and caption, the error count, and
// closing it. The main window adapts TfrmProgressBar to it; the same adapter serves as the
// link's ProgressSink (the sequencer installs it there).
class SequenceProgress : public ProgressSink
{
public:
    enum class Picture { Read, Send };

    // ShowProgressDialog: closes any open dialog and shows a fresh one ("0 error(-s)", errors 0,
    // the caption "Reading module configuration").
    virtual void ShowProgressDialog() = 0;
    // imgRead shown and imgSend hidden, or the other way round.
    virtual void setPicture(Picture picture) = 0;
    // The bar's maximum: the number of lines of the list.
    virtual void setMaximum(int maximum) = 0;
    // Writes name their group in the caption.
    virtual void setCaption(const QString &caption) = 0;
    // The dialog's `errors`: failed commands of the running sequence (0 when none is open).
    virtual int errors() const = 0;
    // errors := 0 (the start of a UDP read).
    virtual void resetErrors() = 0;
    // A notice in red in the status line ("REMOTE RESTART AT+Z" before an upload's restart).
    virtual void showAlarm(const QString &text) = 0;
    // Closes (and frees) the open dialog; nothing when none is open.
    virtual void close() = 0;
};

} // namespace zel
