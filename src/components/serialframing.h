#pragma once

#include <QByteArray>

namespace zel {

// The receive rules of the serial worker that do not depend on the port itself, shared by the
// real worker and the simulated port so both deliver exactly the same lines.
//
// The end marker: a reply ends in CR LF and then goes quiet. The LF after the last CR stays
// buffered without a CR behind it, so every further line read times out empty; at the second
// empty read in a row the marker is delivered in place of the empty text.
//
// The marker means "the reply is complete", so it is armed only by a line of the reply: each
// command sent disarms it, and the first line read after the send arms it again. Lines that were
// already buffered when the command went out belong to an earlier reply and neither arm it nor
// count as reads. A slow module (a WiFi scan takes seconds) therefore gets its whole answer in,
// instead of the marker firing on the previous reply's leftover LF. Exactly one marker per run
// of two or more empty reads.
class EndMarkerRule
{
public:
    // A command went out; `linesBuffered` complete lines were waiting to be read at that moment.
    void commandSent(int linesBuffered)
    {
        m_armed = false;
        m_emptyReads = 0;
        m_staleLines = linesBuffered;
    }

    // Records one line read; true when this (empty) read is to be replaced by the marker.
    bool markerDue(bool readWasEmpty)
    {
        // Buffered lines come out before anything else, so the next reads are exactly those.
        if (m_staleLines > 0) {
            --m_staleLines;
            return false;
        }
        if (!readWasEmpty) {
            m_armed = true;
            m_emptyReads = 0;
            return false;
        }
        if (!m_armed || m_emptyReads >= 2)
            return false;
        return ++m_emptyReads == 2;
    }

    // A marker can still come: the reply has begun and has not been closed by one yet. While
    // this is false an empty read cannot change anything, so the reader may sleep until bytes
    // arrive.
    bool pending() const { return m_armed && m_emptyReads < 2; }

    void reset() { commandSent(0); }

private:
    bool m_armed = false;
    int m_emptyReads = 0;
    int m_staleLines = 0;
};

// Drops one leading LF (the rest of the previous line's CR LF) and folds each CR CR pair into CR.
inline QByteArray normalizeReceived(QByteArray bytes)
{
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    // One left-to-right pass over non-overlapping pairs: CR CR CR becomes CR CR.
    return bytes.replace("\r\r", "\r");
}

} // namespace zel
