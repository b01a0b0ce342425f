#pragma once

namespace zel {

// zelwifi-config --self-test: proves that an installed program works, as a packager or a
// technician asks: it starts as on a first start, in temporary user folders of its own (so it
// reads and changes nothing of the user's, asks no time server and meets no running copy),
// shows the main window, opens the html2c converter from its module and a local page in a web
// window from the web view module, and ends. Each step is printed on standard output, a failure
// on standard error. Returns the exit status: 0 when every step worked.
int runSelfTest(int &argc, char **argv);

} // namespace zel
