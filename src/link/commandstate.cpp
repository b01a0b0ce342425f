/*
 * Reduces a command line to the name before its "=" or "?".
 */
#include "commandstate.h"

#include "common/fetch.h"

namespace zel {

QString CommandName(const QString &commandLine)
{
    QString rest = commandLine;
    QString beforeEquals = Fetch(rest, u"=");
    return Fetch(beforeEquals, u"?");
}

} // namespace zel
