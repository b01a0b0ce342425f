/*
 * Builds the objects behind the main window and sends the tabs' one-line queries over the serial
 * link. The session is shared by the link and the reader, and replies reach the configuration and
 * scan results through rows installed in the link's parser.
 */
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
    , m_serialReader(std::make_unique<SerialConfigSequencer>(
          *m_session, *m_link, *m_scanResults, progress))
{
    // Done last, as it needs the link's parser and both receivers to exist.
    installConfigRows(m_link->replyParser(), *m_config, *m_scanResults);
}

ModuleCore::~ModuleCore()
{
    // The link's timers and the reader refer to the session: both go before it.
    m_serialReader.reset();
    // Left to QObject, the link would be deleted as a child only after the m_session member was
    // already gone.
    delete m_link;
}

// Outside AT mode nothing is sent and the old list stays.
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
