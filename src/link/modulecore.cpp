#include "modulecore.h"

#include "config/atnames.h"
#include "config/configreplyrows.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/scanresults.h"
#include "config/serialconfigsequencer.h"
#include "rs232link.h"

namespace zel {

ModuleCore::ModuleCore(AbstractComPort &port, Scheduler &scheduler, SettingsAccess &settings,
    SequenceProgress *progress, QObject *parent)
    : QObject(parent)
    , m_session(std::make_unique<ModuleSession>(scheduler))
    , m_config(new ModuleConfig(settings, this))
    , m_scanResults(new ScanResults(this))
    , m_link(new Rs232Link(port, *m_session, scheduler, settings, this))
    , m_writeBuilders(new WriteBuilders(*m_config, m_session->WriteList, settings, this))
    , m_serialReader(
          std::make_unique<SerialConfigSequencer>(*m_session, *m_link, *m_scanResults, progress))
{
    installConfigRows(m_link->replyParser(), *m_config, *m_scanResults);
    connect(m_writeBuilders, &WriteBuilders::warningRequested, this, &ModuleCore::warningRequested);
}

ModuleCore::~ModuleCore()
{
    // The link's timers and the reader refer to the session: both go before it.
    m_serialReader.reset();
    delete m_link;
}

void ModuleCore::scanNetworks()
{
    if (!m_link->InATMode()) {
        emit warningRequested(
            QStringLiteral("Set AT command mode, first!"), QStringLiteral("Warning"));
        return;
    }
    m_link->RS232SendString(AtNames::Scan, EndMarkers::ListEnd, true);
    m_scanResults->clearRows();
    m_link->setBusyCursor(true);
}

void ModuleCore::refreshClients()
{
    m_link->RS232SendString(AtNames::Clients, EndMarkers::ListEnd, true);
}

void ModuleCore::refreshSignal()
{
    m_link->RS232SendString(AtNames::Signal, EndMarkers::Answer, true);
}

void ModuleCore::refreshTime()
{
    m_link->refreshClock(m_config->text(Field::cbxGmtShift));
}

void ModuleCore::restoreFactoryDefaults()
{
    m_link->sendDirect(AtNames::FactoryDefaults, QString(), true);
}

} // namespace zel

namespace zel {

bool ModuleCore::writeGroup(WriteGroup group)
{
    const auto inform = [this](const char *text) {
        emit informationRequested(QLatin1String(text), QLatin1String(InformationTitle));
        return false;
    };
    if (!m_link->InATMode())
        return inform(group == WriteGroup::Ap ? NotConnectedApText : NotConnectedText);
    if (!m_session->ConfigReadOnce)
        return inform(ReadFirstText);
    if (m_session->busy())
        return inform(ModuleSession::BusyText);
    bool built = false;
    QString caption;
    switch (group) {
    case WriteGroup::Sta:
        built = m_writeBuilders->BuildRS232WriteList(QStringLiteral("STA"));
        caption = QStringLiteral("Write STA config");
        break;
    case WriteGroup::Ap:
        built = m_writeBuilders->BuildRS232WriteList(QStringLiteral("AP"));
        caption = QStringLiteral("Write AP config");
        break;
    case WriteGroup::Common:
        built = m_writeBuilders->BuildRS232CommonWriteList();
        caption = QStringLiteral("Write COMMON config");
        break;
    }
    if (!built)
        return false;
    m_serialReader->startSerialWrite(caption);
    return true;
}

} // namespace zel
