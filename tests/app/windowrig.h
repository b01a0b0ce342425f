#pragma once

#include "app/terminalpage.h"
#include "app/terminalview.h"
#include "app/tform1.h"
#include "link/rs232link.h"
#include "modulesimulator.h"
#include "simulatedcomport.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"

#include <QPushButton>
#include <QTest>

namespace zel::test {

// The main window on the in-process simulated module ("COM1"), in virtual time.
struct WindowRig
{
    VirtualTime time;
    ModuleSimulator module;
    SimulatedComPort *port = new SimulatedComPort(&module);
    // Names from the hosts file only: a read would otherwise look up the module's NTP server.
    TForm1 window { TForm1::Seams { port, &NtpNameLookup::loopbackLookup, {} } };

    WindowRig() { port->setAvailablePorts({ QStringLiteral("COM1") }); }

    template<typename T> T *child(const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    QStringList log() { return window.terminalPage()->terminal()->lines(); }
    bool advanceUntil(const std::function<bool()> &done, Millis limit = std::chrono::seconds(10))
    {
        return time.scheduler().advanceUntil(done, limit, Millis(10));
    }
    bool inAtMode() const { return window.link().state().InATMode; }
    // START, then on until the module is in AT mode.
    void startInAtMode()
    {
        child<QPushButton>("btnStart")->click();
        QVERIFY(advanceUntil([&] { return inAtMode(); }));
    }
    // Everything the module has received so far, as one text.
    QString received() const
    {
        return QString::fromLatin1(module.transcript().bytes(Transcript::Direction::Received));
    }
};

} // namespace zel::test
