/*
 * Sends a planned write to the serial module or the UDP uploader and then, if asked, follows the
 * module through the restart that cuts the link. write() keeps the plan's impact in m_follow;
 * runEnded() takes it up for RS232 and startUdpFollow() for UDP. Both followers report through
 * showOnRun() and end in one shared handler. While either runs, mayWrite() refuses on both links.
 */
#include "modulewriter.h"

#include "config/configcore.h"
#include "config/modulesession.h"
#include "config/writerunner.h"
#include "link/modulecore.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "network/udpconfiguploader.h"
#include "serialfollow.h"
#include "udpfollow.h"

namespace zel {

ModuleWriter::ModuleWriter(ConfigCore &shared, ModuleCore &module, NetworkCore &network,
    Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
    , m_module(module)
    , m_network(network)
    , m_serialFollow(new SerialFollow(module, scheduler, this))
    , m_udpFollow(new UdpFollow(network, scheduler, this))
{
    connect(&shared.writeRunner(), &WriteRunner::writeEnded, this, &ModuleWriter::runEnded);
    connect(
        &network.uploader(), &UdpConfigUploader::restarted, this, &ModuleWriter::startUdpFollow);
    connect(&module, &ModuleCore::warningRequested, this, &ModuleWriter::warningRequested);
    connect(&network.uploader(), &UdpConfigUploader::warningRequested, this,
        &ModuleWriter::warningRequested);
    connect(m_serialFollow, &SerialFollow::progress, this, &ModuleWriter::showOnRun);
    connect(m_udpFollow, &UdpFollow::progress, this, &ModuleWriter::showOnRun);
    // The session is released before followEnded() goes out, so a slot on it no longer finds the
    // module busy.
    const auto ended = [this](bool reached, const QString &text) {
        m_shared.session().setModuleBusy(false);
        showOnRun(text);
        emit followEnded(reached, text);
    };
    connect(m_serialFollow, &SerialFollow::finished, this, ended);
    connect(m_udpFollow, &UdpFollow::finished, this, ended);
}

ModuleWriter::~ModuleWriter() = default;

bool ModuleWriter::mayWrite(Link link, const QList<WriteGroup> &groups)
{
    if (following()) {
        emit informationRequested(tr(FollowingText), tr("Information"));
        return false;
    }
    // The serial side is asked with one group only: the first, or Sta when the list is empty.
    if (link == Link::Serial)
        return m_module.mayWrite(groups.isEmpty() ? WriteGroup::Sta : groups.first());
    return m_network.uploader().mayWrite();
}

WritePlan ModuleWriter::plan(Link link, const QList<WriteGroup> &groups) const
{
    if (link == Link::Serial)
        return m_shared.writeRunner().plan(groups, link);
    // Over UDP the plan also carries the active module's MAC and address, so it is tied to the
    // module that was active when it was made.
    return m_shared.writeRunner().plan(
        groups, link, m_network.activeModuleMac(), m_network.link().ActiveModuleIP());
}

void ModuleWriter::markProblems(const WritePlan &plan) const
{
    m_shared.writeRunner().markProblems(plan);
}

bool ModuleWriter::write(const WritePlan &plan, WriteChoice choice)
{
    // Dropped before the attempt, so a write that cannot start leaves no follow from an earlier
    // one behind.
    m_follow.reset();
    m_link = plan.channel;
    const bool started = plan.channel == Link::Serial ? m_module.write(plan, choice)
                                                      : m_network.uploader().write(plan, choice);
    if (!started)
        return false;
    m_run = m_shared.session().run();
    // Only now, with the write started, is a follow noted, and only if the user chose it and the
    // change cuts the link.
    if (choice.follow && plan.impact.cutsLink())
        m_follow = plan.impact;
    return true;
}

bool ModuleWriter::following() const
{
    return m_serialFollow->running() || m_udpFollow->running();
}

void ModuleWriter::runEnded(const SequenceResult &result)
{
    emit writeEnded(result);
    // Over RS232 the follow restarts the module itself; over UDP the upload restarts it.
    if (m_follow && m_link == Link::Serial) {
        // The hourglass shows until the module is reached again.
        m_shared.session().setModuleBusy(true);
        // The exchange empties m_follow as it is read, so one write leads to one follow.
        // writeEnded() has gone out by then and so comes before any followEnded().
        m_serialFollow->start(std::exchange(m_follow, std::nullopt)->serial);
    }
}

void ModuleWriter::startUdpFollow()
{
    // The uploader may report a restart with no follow pending, or after a serial write; neither
    // starts one.
    if (!m_follow || m_link != Link::Udp)
        return;
    const LinkImpact impact = *std::exchange(m_follow, std::nullopt);
    m_shared.session().setModuleBusy(true);
    // The password in the plan's impact goes first; without one the link's present password is
    // used.
    m_udpFollow->start(
        impact.mac, impact.password.isEmpty() ? m_network.linkPassword() : impact.password);
}

void ModuleWriter::showOnRun(const QString &text)
{
    emit followProgress(text);
    // m_run is a QPointer and turns null if the run is deleted during the follow. The signal above
    // goes out either way, while the note needs a run still open.
    if (m_run && m_run->isOpen())
        m_run->setNote(text);
}

} // namespace zel
