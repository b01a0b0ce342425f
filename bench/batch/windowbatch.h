#pragma once

#include <QString>

namespace zel::bench {

class BatchLab;

// The batch from the window: the real zelwifi-config started in the lab's "pc" namespace as a
// user starts it (the settings and data folders of the environment), driven by
// libbench-batch-driver.so loaded with LD_PRELOAD (bench/batch/batchdriver.cpp): Refresh,
// "Select all shown", "Apply profile to selected..." with the lab's template and CSV,
// `parallel` at once, Start, until every module has ended. Prints key=value lines:
//   window          listed, selected, the Refresh's time and longest stall, the batch's time
//                   from Start to its end, its longest main-thread stall, resident memory
//                   before the Refresh and after the batch (and at its highest), the report's
//                   lines and those done and verified
//   window_summary  the dialog's summary line
// False with the reason in `error` when the window could not be driven to the batch's end.
bool runWindowBatch(const BatchLab &lab, int parallel, QString *error);

} // namespace zel::bench
