#include "udpconfiguploader.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "common/stepsequence.h"
#include "config/atnames.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "udplink.h"

namespace zel {

UdpConfigUploader::UdpConfigUploader(ModuleSession &session, WriteBuilders &builders, UdpLink &link,
    Scheduler &scheduler, const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_builders(builders)
    , m_link(link)
    , m_scheduler(scheduler)
    , m_settings(settings)
    , m_TimerUdpConfUpload(scheduler.createTimer())
{
    m_TimerUdpConfUpload->setInterval(UploadInterval);
    m_TimerUdpConfUpload->setCallback([this] { TimerUdpConfUploadTimer(); });
}

UdpConfigUploader::~UdpConfigUploader() = default;

QStringList UdpConfigUploader::groupNames()
{
    return { QStringLiteral("AP"), QStringLiteral("STA"), QStringLiteral("COMMON") };
}

bool UdpConfigUploader::Selected(int index) const
{
    return index >= 0 && index < GroupCount && m_selected[size_t(index)];
}

void UdpConfigUploader::toggleSelected(int index)
{
    if (index < 0 || index >= GroupCount)
        return;
    bool &flag = m_selected[size_t(index)];
    flag = !flag;
    emit selectedChanged(index, flag);
}

bool UdpConfigUploader::btnWriteUdpConfigClick()
{
    if (!m_session.ConfigReadOnce()) {
        emit informationRequested(QLatin1String(ReadFirstText), QLatin1String(InformationTitle));
        return false;
    }
    // One write at a time: they share the write list.
    if (m_session.busy()) {
        emit informationRequested(
            QLatin1String(ModuleSession::BusyText), QLatin1String(InformationTitle));
        return false;
    }
    if (!Selected(0) && !Selected(1) && !Selected(2)) {
        emit errorRequested(QLatin1String(NoGroupText), QLatin1String(ErrorTitle));
        return false;
    }
    if (!buildSelected())
        return false;
    emit udpTabRequested();
    m_lines = m_builders.WriteList();
    m_run = &m_session.beginRun(SequenceRun::Mode::Upload, SequenceRun::Channel::Udp, m_lines,
        QLatin1String(Caption), int(m_lines.size()) - 1);
    m_run->setClock([this] { return qint64(m_scheduler.now().count()); });
    m_session.setModuleBusy(true);
    qCDebug(lcNetwork) << "udp write started:" << m_lines.size() << "lines to"
                       << m_link.ActiveModuleIP();
    m_uploadUdpConfig_cnt = 0;
    m_udpUploadReplyLines = 0;
    startSending();
    return true;
}

void UdpConfigUploader::startSending()
{
    m_pacing = sequencePacing(m_settings);
    setPhase(Phase::Sending);
    if (m_pacing == SequencePacing::Classic) {
        m_TimerUdpConfUpload->start(UploadInterval);
        return;
    }
    // The watchdog of each line's answer; the first line goes at once.
    m_TimerUdpConfUpload->setInterval(UdpLink::ReplyTimeoutInterval);
    sendNextLine();
}

bool UdpConfigUploader::buildSelected()
{
    m_builders.clearWriteList();
    for (WriteGroup group : { WriteGroup::Ap, WriteGroup::Sta, WriteGroup::Common }) {
        if (!Selected(int(group)))
            continue;
        emit groupTabRequested(group);
        if (!m_builders.BuildUdpWriteList(int(group)))
            return false;
    }
    return true;
}

void UdpConfigUploader::TimerUdpConfUploadTimer()
{
    // Answer-driven, the last line's answer did not come: the upload ends all the same.
    if (m_phase == Phase::Settling) {
        settled();
        return;
    }
    sendNextLine();
}

void UdpConfigUploader::sendNextLine()
{
    const QStringList &lines = m_lines;
    if (m_phase != Phase::Sending)
        return;
    if (m_pacing == SequencePacing::AnswerDriven)
        m_TimerUdpConfUpload->start();
    if (m_uploadUdpConfig_cnt < lines.size()) {
        m_link.sendAt(lines.at(m_uploadUdpConfig_cnt));
        QString line;
        if (m_run)
            m_run->takeLine(line); // the run counts what went out
    }
    emit activityTick();
    m_link.refreshLink();
    ++m_uploadUdpConfig_cnt;
    if (m_uploadUdpConfig_cnt < lines.size()) {
        if (m_run && m_run->isOpen())
            m_run->setPosition(m_uploadUdpConfig_cnt);
        return;
    }
    lastLineSent();
}

void UdpConfigUploader::lastLineSent()
{
    m_TimerUdpConfUpload->stop();
    m_session.setModuleBusy(false);
    m_uploadUdpConfig_cnt = 0;
    // A dialog the user closed, or one listing errors, ends the upload here.
    if (!m_run || !m_run->isOpen() || m_run->errors() > 0) {
        setPhase(Phase::Idle);
        if (m_run)
            m_run->finish();
        return;
    }
    if (m_settings.read(AppSettings::AutoRestartAferUdpUpload))
        m_run->showAlarm(QLatin1String(RestartNotice));
    setPhase(Phase::Settling);
    // Answer-driven, the last line's answer or the watchdog ends it.
    if (m_pacing == SequencePacing::AnswerDriven) {
        m_TimerUdpConfUpload->start();
        return;
    }
    // Answers that arrive while it settles still count.
    StepSequence(this, m_scheduler).wait(SettleTime).then([this] { settled(); }).start();
}

void UdpConfigUploader::setPhase(Phase phase)
{
    m_phase = phase;
}

void UdpConfigUploader::settled()
{
    m_TimerUdpConfUpload->stop();
    setPhase(Phase::Idle);
    const bool heard = m_udpUploadReplyLines > 0;
    qCDebug(lcNetwork) << "udp write ended," << m_udpUploadReplyLines << "lines heard";
    if (heard) {
        emit resultLine(QLatin1String(EndLine), true);
        if (m_settings.read(AppSettings::AutoRestartAferUdpUpload))
            m_link.sendAt(AtNames::Restart);
    } else {
        emit resultLine(QLatin1String(ErrorLine), false);
    }
    if (m_run) {
        m_run->finish();
        m_run->close();
    }
}

void UdpConfigUploader::moduleAnswered()
{
    if (m_phase == Phase::Idle)
        return;
    ++m_udpUploadReplyLines;
    if (m_pacing != SequencePacing::AnswerDriven)
        return;
    if (m_phase == Phase::Sending)
        sendNextLine();
    else
        settled();
}

} // namespace zel
