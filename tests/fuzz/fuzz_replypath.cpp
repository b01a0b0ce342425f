// The serial reply path: lines arrive from the module's side at any moment of a running read and
// of the write after it, besides the simulated module's own answers. Nothing may crash or trip a
// sanitizer, and a field changes only through the row of its own command: while a line is being
// taken, every field that changes belongs to the command that line was taken for.
//
// (Which command a stray line is taken for, and whether a read can end without a line sent, is
// the reply path's pacing, not asserted here.)
//
// One input line a received line: its first byte's low six bits say how many 10 ms pass before
// it, the rest is the text. The write starts at the first line after the read has ended.
#include "common/wirecodec.h"
#include "config/atcatalogue.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/configsequencer.h"
#include "config/writebuilders.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "link/modulecore.h"
#include "link/rs232link.h"
#include "memorysettings.h"
#include "modsimexpect.h"
#include "modulesimulator.h"
#include "config/configcore.h"
#include "runrecorder.h"
#include "simulatedcomport.h"
#include "testenvironment.h"

#include <algorithm>

using namespace zel;
using namespace std::chrono_literals;

namespace {

struct Rig
{
    Rig()
    {
        // Connected before the core's own connection and after it: this bracket marks the time
        // the link takes a line.
        QObject::connect(&port, &AbstractComPort::OnRxString, [this](const QString &) {
            takingFor = core ? core->session().PendingCommandName() : QString();
            taking = true;
        });
        core = std::make_unique<ModuleCore>(shared, port, time.scheduler(), settings);
        QObject::connect(
            &port, &AbstractComPort::OnRxString, [this](const QString &) { taking = false; });
        QObject::connect(&core->config(), &ModuleConfig::fieldChanged,
            [this](Field field) { checkOwnRow(field); });
    }

    // A command's row fills the fields its answer carries and those that name it as theirs.
    static bool ownedBy(Field field, const QString &commandName)
    {
        if (ModuleConfig::info(field).command == commandName)
            return true;
        const AtCommand *command = AtCatalogue::find(commandName);
        return command
            && std::any_of(command->reply.begin(), command->reply.end(),
                [field](const ReplyField &reply) { return reply.target == field; });
    }

    void checkOwnRow(Field field) const
    {
        if (!taking)
            return;
        fuzz::require(ownedBy(field, takingFor), "reply path: a field changes only by its own row",
            ModuleConfig::objectName(field) + QStringLiteral(" (")
                + ModuleConfig::info(field).command
                + QStringLiteral(") changed by a line taken for ") + takingFor);
    }

    bool advanceUntil(const std::function<bool()> &done, Millis limit)
    {
        return time.scheduler().advanceUntil(done, limit, 5ms);
    }

    test::VirtualTime time; // first: every timer below is made on it
    ModuleSimulator module { ModuleState::factoryDefaults(), fixedClockOptions() };
    SimulatedComPort port { &module };
    test::MemorySettings settings;
    ConfigCore shared { settings };
    RunRecorder progress { shared.session() };
    std::unique_ptr<ModuleCore> core;
    QString takingFor;
    bool taking = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Rig rig;
    ModuleCore &core = *rig.core;
    core.link().btnStartClick(QStringLiteral("COM1"), QStringLiteral("115200"));
    if (!rig.advanceUntil([&] { return core.link().InATMode(); }, 10s))
        fuzz::fail("reply path: the simulated module enters AT mode", QString());
    core.serialReader().Button26Click();
    bool writing = false;
    for (const QByteArray &line : input.lines()) {
        if (!writing && core.session().ReadStep() == 0) {
            writing = true;
            core.config().setText(Field::edSSID, QStringLiteral("Fuzzed"));
            core.writeGroup(WriteGroup::Sta);
        }
        const quint8 how = line.isEmpty() ? 0 : quint8(line[0]);
        rig.time.advanceBy(Millis(10 * (how & 0x3f)));
        emit rig.port.OnRxString(decodeWire(line.mid(1)));
    }
    rig.advanceUntil([&] { return core.session().ReadStep() == 0; }, 300s);
    return 0;
}
