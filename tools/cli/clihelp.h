#pragma once

#include "clioptions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel::cli {

// One option of a subcommand, as the parser takes it and the help shows it.
struct OptionHelp
{
    QStringList names;
    const char *valueName = nullptr;
    const char *description = "";
};

// The options of a subcommand, --help first.
QList<OptionHelp> optionsOf(Subcommand subcommand);
// `zelwifi-cli SUBCOMMAND --help`.
QString helpFor(Subcommand subcommand);
// `zelwifi-cli --help`: every subcommand in a line.
QString overviewHelp();
QString versionText();

} // namespace zel::cli
