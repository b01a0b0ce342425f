#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zel {
class ModuleConfig;
}

// Every field a profile keeps, with the IP mode, as "name=value" lines: two records that a
// profile cannot tell apart give the same list.
QStringList profileFields(const zel::ModuleConfig &config);

// What a profile promises for any file: a load that is not refused, saved over that file and
// loaded again, gives the same record, and a second save the same bytes; a file refused on load
// is refused on a save over it too, so it is never changed. Returns how `file` breaks that,
// empty when it holds.
QString profileRoundTripProblem(const QByteArray &file);
