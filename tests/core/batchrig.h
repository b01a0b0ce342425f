#pragma once

// A LAN of modules for the batch engine in virtual time: each module answers, by its own
// address, the commands its session sends (from a table of what it holds), as a module with
// the presets of writeexpect.h would; a module may be silent, or keep its old value of one
// command while answering "+ok" to it. Each module that is up answers a search (a discovery) with
// its address, MAC and module ID; after "AT+Z" it may come back at another address, or not at all.
#include "core/appcore.h"
#include "core/batchprovisioner.h"
#include "fakecomport.h"
#include "memorysettings.h"
#include "network/modulediscovery.h"
#include "network/modulesessions.h"
#include "network/networkcore.h"
#include "network/udplink.h"
#include "network/udpmodulesession.h"
#include "testenvironment.h"
#include "time/ntpnamelookup.h"
#include "writeexpect.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>

struct FakeModule
{
    QString ip;
    QString mac;
    QHash<QString, QString> held;
    bool silent = false;
    // A set of this command is answered "+ok" and changes nothing.
    QString keeps;
    // The first datagram with this command is lost on its way to the module.
    QString loseOnce;
    QStringList heard;
    // Where it answers after its restart (empty: where it was).
    QString movesTo;
    // It never comes back from its restart.
    bool staysDown = false;
    int restarts = 0;
};

struct BatchRig
{
    explicit BatchRig(int modules)
    {
        for (int index = 0; index < modules; ++index) {
            FakeModule module;
            module.ip = QStringLiteral("198.51.100.%1").arg(11 + index);
            module.mac = QStringLiteral("02:5A:45:4C:00:%1")
                             .arg(index + 1, 2, 16, QLatin1Char('0'))
                             .toUpper();
            module.held = WriteExpect::presetAnswers(QString(module.mac).remove(u':'));
            module.held.insert(QStringLiteral("AT+MID"), QStringLiteral("MOD-%1").arg(index + 1));
            fleet << module;
        }
        QObject::connect(&network().sessions(), &zel::ModuleSessions::opened, &core,
            [this](zel::UdpModuleSession *session) {
                ++opened;
                const QString ip = session->address();
                QObject::connect(&session->link(), &zel::UdpLink::commandSent, &core,
                    [this, ip](const QString &command) {
                        queue << std::pair { ip, command };
                    });
            });
    }

    zel::NetworkCore &network() { return core.network(); }

    QList<zel::BatchModule> targets() const
    {
        QList<zel::BatchModule> out;
        for (const FakeModule &module : fleet) {
            zel::BatchModule target;
            target.mac = module.mac;
            target.ip = module.ip;
            out << target;
        }
        return out;
    }

    FakeModule *at(const QString &ip)
    {
        for (FakeModule &module : fleet) {
            if (module.ip == ip)
                return &module;
        }
        return nullptr;
    }

    // What the module answers to one command line; nothing for a restart or when silent.
    std::optional<QString> answer(FakeModule &module, const QString &command)
    {
        if (!module.loseOnce.isEmpty() && command.startsWith(module.loseOnce)) {
            module.loseOnce.clear();
            return std::nullopt;
        }
        module.heard << command;
        if (command == u"AT+Z" && !module.silent) {
            ++module.restarts;
            module.silent = module.staysDown;
            if (!module.movesTo.isEmpty())
                module.ip = module.movesTo;
        }
        if (module.silent || command == u"AT+Z")
            return std::nullopt;
        if (command == u"AT+WSCAN" || command == u"AT+WALK")
            return QString();
        const QString name = command.section(u'=', 0, 0);
        const QString key = name == u"AT+WRMID" ? QStringLiteral("AT+MID") : name;
        if (command.contains(u'=')) {
            if (name != module.keeps)
                module.held.insert(key, command.section(u'=', 1));
            return QStringLiteral("+ok");
        }
        return QStringLiteral("+ok=") + module.held.value(key);
    }

    // Virtual time on by `ms`, the modules answering what was sent meanwhile.
    void advance(int ms)
    {
        for (int step = 0; step < ms; step += 10) {
            time.advanceBy(zel::Millis(10));
            for (const auto &[ip, command] : std::exchange(queue, {})) {
                FakeModule *module = at(ip);
                if (!module)
                    continue;
                if (const std::optional<QString> text = answer(*module, command))
                    network().vxTCPSrv1GetPacketUDP(*text, ip, 48899);
            }
            answerSearch();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Once per search, every module that is up answers it from where it is.
    void answerSearch()
    {
        const zel::ModuleDiscovery &discovery = network().discovery();
        if (!discovery.collecting() || discovery.refreshNumber() == answeredSearch)
            return;
        answeredSearch = discovery.refreshNumber();
        ++searches;
        for (const FakeModule &module : fleet) {
            if (module.silent)
                continue;
            const QString reply = module.ip + u',' + QString(module.mac).remove(u':') + u','
                + module.held.value(QStringLiteral("AT+MID"));
            network().vxTCPSrv1GetPacketUDP(reply, module.ip, 48899);
        }
    }

    // Until the batch ends, or `limit` ms of virtual time.
    bool runToEnd(zel::BatchProvisioner &batch, int limit = 600000)
    {
        for (int spent = 0; batch.running() && spent < limit; spent += 100)
            advance(100);
        return !batch.running();
    }

    static zel::BatchOptions options(const QString &profile, int parallel = 8)
    {
        QString error;
        zel::BatchOptions options;
        options.profile = *zel::BatchTemplate::fromText(profile, &error);
        options.groups = { zel::WriteGroup::Sta, zel::WriteGroup::Common };
        options.parallel = parallel;
        options.password = QStringLiteral("KV-PASS");
        return options;
    }

    zel::test::VirtualTime time;
    zel::test::MemorySettings settings;
    FakeComPort *port = new FakeComPort;
    zel::AppCore core { settings, time.scheduler(),
        zel::AppCore::Seams { port, &zel::NtpNameLookup::loopbackLookup, {} } };
    QList<FakeModule> fleet;
    QList<std::pair<QString, QString>> queue;
    int opened = 0;
    int answeredSearch = -1;
    int searches = 0;
};
