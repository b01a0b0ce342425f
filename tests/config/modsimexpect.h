#pragma once

#include "modulestate.h"

#include <QStringList>

// What the tabs must show after reading a module in `state` (the fields of every query), as
// the short texts of fieldexpect.h.
QStringList expectationsFor(const zel::ModuleState &state);

// A module configured away from its factory values in every field, with commas in the texts
// that may carry them.
zel::ModuleState customState();
