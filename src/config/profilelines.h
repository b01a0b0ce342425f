#pragma once

#include <QString>

namespace zel {

// A profile's lines as its INI reader will see them, checked before it sees them.
//
// The reader takes a line that opens a section without closing it ("[COMMON" typed without its
// "]") for a section whose name runs on into the next lines: every key under it is lost, and
// each save over the file adds a line. A line "[STA]wmode=STA" silently drops its key. Neither
// may reach it: such a line is reported by its number. A byte-order mark inside the text (files
// joined together) is dropped: the reader would take it for part of a name or a value, and a
// save that put it first in the file would have it taken for the file's own mark.
namespace ProfileLines {

struct Check
{
    QString text; // for the reader: marks dropped, a bad line turned into a comment
    int badLine = 0; // 1-based number of the first bad line; 0 when there is none
    QString badLineText; // that line as it stands
    bool ok() const { return badLine == 0; }
    // "line 4 ("[COMMON") opens a section without closing it"; empty when ok.
    QString problem() const;
};

Check check(const QString &text);

} // namespace ProfileLines

} // namespace zel
