#pragma once

#include "clistatus.h"

#include <QString>
#include <QStringList>

namespace zel {
class AppCore;
struct WritePlan;
} // namespace zel

namespace zel::cli {

// A profile on its way into the module: loaded into the core's record as the window's Load
// does, then checked, so that nothing the program could have caught reaches the module. The
// failures are Usage (exit status 2), named by the profile's keys.
class ProfileCheck
{
public:
    ProfileCheck(AppCore &core, QString path);

    // The file's text; Usage when it cannot be read.
    Outcome readFile();
    // Into the record over what was read from the module. Usage when a value of the file does
    // not survive the loading (a choice the list does not have, "baudrate=12345").
    Outcome load();
    // The checks of the write's plan, the window's own (WriteCheck, the builders): Usage naming
    // the first refused value by its profile key and reason, and how many more there are.
    Outcome check(const WritePlan &plan) const;

    const QString &path() const { return m_path; }

private:
    QString valuesNotTaken() const;

    AppCore &m_core;
    QString m_path;
    QString m_text;
};

} // namespace zel::cli
