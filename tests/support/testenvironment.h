#pragma once

#include "common/manualscheduler.h"

#include <QTemporaryDir>
#include <memory>

namespace zel::test {

// Gives a test its own settings store, data and temporary folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_RUNTIME_DIR and TMPDIR point into a fresh directory), so tests never read or
// write the user's settings. Create it in initTestCase(), before anything reads a setting. Its
// store starts with network time switched off ("NetworkTimeSync" false), so that no window of a
// test asks public time servers; a test of network time stores its own loopback servers and
// switches it on. With ZEL_TEST_SEQUENCE_PACING set in the environment the store starts with that
// SequencePacing (the end-to-end tests run once as they are and once so with "classic").
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    QString configDir() const;
    QString dataDir() const;
    QString path() const { return m_root.path(); }
    // Removes every stored setting but the one that keeps network time off (and the pacing).
    void clearSettings() const;

private:
    static void keepTimeOffTheNetwork();

    QTemporaryDir m_root;
};

// Installs a ManualScheduler as the program's scheduler for the lifetime of this object.
// Declare it before any object that makes timers, so that those die first.
class VirtualTime
{
public:
    VirtualTime();
    ~VirtualTime();

    ManualScheduler &scheduler() { return m_scheduler; }
    void advanceBy(Millis span) { m_scheduler.advanceBy(span); }
    Millis now() const { return m_scheduler.now(); }

private:
    ManualScheduler m_scheduler;
};

// Path of a program built by this project (zelwifi-config, zelwifi-modsim, ...).
QString binaryPath(const QString &name);

} // namespace zel::test
