#pragma once

#include "modulesimulator.h"
#include "modulestate.h"

#include <QStringList>

// What the tabs must show after reading a module in `state` (the fields of every query), as
// the short texts of fieldexpect.h.
QStringList expectationsFor(const zel::ModuleState &state);

// A module configured away from its factory values in every field, with commas in the texts
// that may carry them.
zel::ModuleState customState();

// A simulated module whose clock stands still at 2015-05-19 09:03:51 UTC, so that the date and
// time a read shows are known.
zel::SimOptions fixedClockOptions();
