#pragma once

#include <QByteArray>

namespace zel {

// The receive rules of the serial worker that do not depend on the port itself, shared by the
// real worker and the simulated port so both deliver exactly the same lines.
//
// The end marker: a reply ends in CR LF and then goes quiet. The LF after the last CR stays
// buffered without a CR behind it, so every further line read times out empty; at the second
// empty read in a row the marker is delivered in place of the empty text. Exactly one marker
// per run of two or more empty reads; any non-empty read arms the rule again.
class EndMarkerRule
{
public:
    // Records one line read; true when this (empty) read is to be replaced by the marker.
    bool markerDue(bool readWasEmpty)
    {
        if (!readWasEmpty) {
            m_emptyReads = 0;
            return false;
        }
        if (m_emptyReads < 3)
            ++m_emptyReads;
        return m_emptyReads == 2;
    }
    void reset() { m_emptyReads = 0; }

private:
    int m_emptyReads = 0;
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
