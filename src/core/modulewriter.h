#pragma once

#include "config/writeplan.h"

#include <QObject>
#include <QPointer>

namespace zel {

class ConfigCore;
class ModuleCore;
class NetworkCore;
class Scheduler;
class SequenceRun;
class SerialFollow;
class UdpFollow;

// How a front end writes the configuration, the same way over either link: it asks whether a
// write may start, gets the plan (checks, change list, fields not read, link impact), shows or
// prints it, and writes it with the user's choice. The write is backed up, sent, read back and
// judged in one run (its result carries the verdict); when the choice says so, a write that cuts
// the link is followed: over RS232 the port is reopened with the new serial settings, over UDP
// the module is found again by its MAC. The window, the command line and the tests call this;
// nothing here asks a widget.
//
//   if (writer.mayWrite(link, groups)) {
//       WritePlan plan = writer.plan(link, groups);
//       if (plan.ok()) writer.write(plan, { WriteLines::Changed, true });
//   }   // writeEnded(result), then followEnded(reached, text) when followed
class ModuleWriter : public QObject
{
    Q_OBJECT

public:
    using Link = SequenceRun::Channel;

    // Everything passed in must outlive the writer.
    ModuleWriter(ConfigCore &shared, ModuleCore &module, NetworkCore &network, Scheduler &scheduler,
        QObject *parent = nullptr);
    ~ModuleWriter() override;

    // Whether a write may start now; the link says why not (its information or error signal).
    bool mayWrite(Link link, const QList<WriteGroup> &groups);
    // The plan of `groups` (over UDP: the module the link talks to is the target).
    WritePlan plan(Link link, const QList<WriteGroup> &groups) const;
    // Marks the refused fields of a plan in the record.
    void markProblems(const WritePlan &plan) const;
    // Starts the write; false (with the link's warning) when it cannot.
    bool write(const WritePlan &plan, WriteChoice choice);

    SerialFollow &serialFollow() const { return *m_serialFollow; }
    UdpFollow &udpFollow() const { return *m_udpFollow; }
    bool following() const;

    static constexpr const char *FollowingText
        = QT_TR_NOOP("Please wait: the module is being reached again after its restart.");

signals:
    // A write may not start now (the module is being followed); the front end shows the text.
    void informationRequested(const QString &text, const QString &title);
    // Either link's warning: a write that could not start (its reason), or another warning of
    // the link; the window shows the links' own, the command line listens here.
    void warningRequested(const QString &text, const QString &title);
    // The write's run ended; `result.verdict` holds its verdict.
    void writeEnded(const zel::SequenceResult &result);
    void followProgress(const QString &text);
    void followEnded(bool reached, const QString &text);

private:
    void runEnded(const SequenceResult &result);
    void startUdpFollow();
    void showOnRun(const QString &text);

    ConfigCore &m_shared;
    ModuleCore &m_module;
    NetworkCore &m_network;
    SerialFollow *m_serialFollow;
    UdpFollow *m_udpFollow;
    // The follow the running write asked for.
    std::optional<LinkImpact> m_follow;
    Link m_link = Link::Serial;
    QPointer<SequenceRun> m_run;
};

} // namespace zel
