#pragma once

#include "common/scheduler.h"
#include "common/settingsoverlay.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zel {

class ConfigCore;
class ConfigSequencer;
class TvxTCPSrv;
class UdpConfigUploader;
class UdpLink;

// One module linked over UDP beside the window's link, as a batch links several at once: a
// configuration core of its own (session, record, record as last read, backups, write runner),
// its own UdpLink to the module's address with its read sequencer and write uploader, all over
// the program's one UDP server. The router (ModuleSessions) hands it the datagrams that come
// from its module's address, so that no answer reaches another module's record or the tabs.
// Its settings are the user's seen through an overlay: what it changes stays with it.
//
//   UdpModuleSession &module = sessions.open(ip);
//   module.link().openLink(ip, password);  // then module.reader().beginRead(), uploader().write()
class UdpModuleSession : public QObject
{
    Q_OBJECT

public:
    // A query whose answer does not come is sent again this often before it counts as failed.
    static constexpr int QueryResends = 2;

    // Everything passed in must outlive the session.
    UdpModuleSession(const QString &ip, TvxTCPSrv &server, Scheduler &scheduler,
        const SettingsAccess &settings, QObject *parent = nullptr);
    ~UdpModuleSession() override;

    QString address() const { return m_ip; }
    SettingsOverlay &settings() { return m_settings; }
    ConfigCore &core() const { return *m_core; }
    UdpLink &link() const { return *m_link; }
    ConfigSequencer &reader() const { return *m_reader; }
    UdpConfigUploader &uploader() const { return *m_uploader; }

    // One cleaned datagram from the module's address.
    void receive(const QString &text);

signals:
    // A datagram that answered no read and no write (for a log).
    void unclaimed(const QString &text);

private:
    QString m_ip;
    SettingsOverlay m_settings;
    std::unique_ptr<ConfigCore> m_core;
    std::unique_ptr<UdpLink> m_link;
    std::unique_ptr<ConfigSequencer> m_reader;
    std::unique_ptr<UdpConfigUploader> m_uploader;
};

} // namespace zel
