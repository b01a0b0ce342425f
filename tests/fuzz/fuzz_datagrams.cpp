// Datagrams during a UDP read: what another host sends is shown, but changes nothing. Two cores run
// the same read from the same module in virtual time; one of them also hears every datagram of a
// foreign host. Their records, read steps and error counts must stay the same, whatever either
// hears. The same datagrams as discovery replies keep its list bounded.
//
// The input is one datagram a line: its first byte says who sends it (bit 0: a foreign host,
// bit 1: the module's net port instead of its command port) and, in bits 2-7, how many 10 ms
// pass before it; the rest of the line is the text.
#include "common/wirecodec.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "network/modulediscovery.h"
#include "network/moduletable.h"
#include "network/udplink.h"
#include "networkrig.h"
#include "recordstate.h"

using namespace zel;

namespace {

struct Core
{
    Core()
    {
        rig.network.link().setActiveModuleIP(NetworkRig::ModuleIp);
        rig.network.btnReadConfigByUDPClick();
    }
    // Where the read stands: checked after every datagram.
    QStringList steps()
    {
        ModuleSession &session = rig.core.session();
        return { QString::number(session.ReadStep()), session.PendingCommandName(),
            QString::number(rig.progress.errors) };
    }
    // And what it read: checked at the end.
    QStringList state() { return fuzz::recordState(rig.core.config()) << steps(); }
    NetworkRig rig;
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
    Core alone;
    Core heard;
    const QByteArrayList lines = input.lines();
    for (const QByteArray &line : lines) {
        const quint8 how = line.isEmpty() ? 0 : quint8(line[0]);
        const QString text = decodeWire(line.mid(1));
        const int wait = 10 * (how >> 2);
        alone.rig.advanceBy(wait);
        heard.rig.advanceBy(wait);
        if (how & 1) {
            heard.rig.receive(text, NetworkRig::OtherIp);
            continue;
        }
        const quint16 port = how & 2 ? 6789 : NetworkRig::CommandPort;
        alone.rig.receive(text, NetworkRig::ModuleIp, port);
        heard.rig.receive(text, NetworkRig::ModuleIp, port);
        fuzz::require(alone.steps() == heard.steps(), "datagrams: a foreign host changes nothing");
    }
    alone.rig.advanceBy(5000);
    heard.rig.advanceBy(5000);
    fuzz::require(alone.state() == heard.state(), "datagrams: a foreign host changes nothing");

    // The same datagrams as answers to a discovery, from any host: every one is a module.
    NetworkRig discovering;
    ModuleDiscovery &discovery = discovering.network.discovery();
    discovery.begin({ QStringLiteral("255.255.255.255") });
    for (const QByteArray &line : lines) {
        const quint8 how = line.isEmpty() ? 0 : quint8(line[0]);
        discovering.receive(
            decodeWire(line.mid(1)), how & 1 ? NetworkRig::OtherIp : NetworkRig::ModuleIp);
    }
    const ModuleTable &table = discovery.table();
    fuzz::require(
        table.size() <= ModuleTable::MaxModules, "datagrams: the discovery list stays bounded");
    for (const KnownModule &module : table.modules()) {
        fuzz::require(module.key.size() <= ModuleDiscovery::MaxReplyLength,
            "datagrams: a discovery reply stays bounded");
        fuzz::require(
            table.indexOfKey(module.key) >= 0, "datagrams: every module is found by its key");
    }
    return 0;
}
