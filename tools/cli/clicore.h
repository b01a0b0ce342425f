#pragma once

#include "readonlysettings.h"

#include <memory>

namespace zel {
class AppCore;
class TVxComPort;
} // namespace zel

namespace zel::cli {

// The application core as the command line runs it: the same AppCore as the window's, over the
// user's settings without changing them, with a serial port the command line sets up itself
// (framing), and no name server asked for the NTP server's name.
class CliCore
{
public:
    CliCore();
    ~CliCore();

    AppCore &core() const { return *m_core; }
    TVxComPort &port() const { return *m_port; }
    SettingsAccess &settings() { return m_settings; }

private:
    ReadOnlySettings m_settings;
    TVxComPort *m_port;
    std::unique_ptr<AppCore> m_core;
};

} // namespace zel::cli
