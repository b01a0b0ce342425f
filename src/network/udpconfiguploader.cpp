#include "udpconfiguploader.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "common/stepsequence.h"
#include "config/atnames.h"
#include "config/configsequencer.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "config/verification.h"
#include "config/writerunner.h"
#include "udplink.h"

namespace zel {

UdpConfigUploader::UdpConfigUploader(ModuleSession &session, WriteRunner &runner, UdpLink &link,
    ConfigSequencer &reader, Scheduler &scheduler, const SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_runner(runner)
    , m_link(link)
    , m_reader(reader)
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

bool UdpConfigUploader::mayWrite()
{
    if (!mayStart())
        return false;
    if (selectedGroups().isEmpty()) {
        emit errorRequested(tr(NoGroupText), tr(ErrorTitle));
        return false;
    }
    return true;
}

bool UdpConfigUploader::mayStart()
{
    if (!m_session.ConfigReadOnce()) {
        emit informationRequested(tr(ReadFirstText), tr(InformationTitle));
        return false;
    }
    // One write at a time: they share the module's attention and the progress dialog.
    if (m_session.busy()) {
        emit informationRequested(ModuleSession::tr(ModuleSession::BusyText), tr(InformationTitle));
        return false;
    }
    return true;
}

QList<WriteGroup> UdpConfigUploader::selectedGroups() const
{
    QList<WriteGroup> groups;
    for (WriteGroup group : { WriteGroup::Ap, WriteGroup::Sta, WriteGroup::Common }) {
        if (Selected(int(group)))
            groups << group;
    }
    return groups;
}

WritePlan UdpConfigUploader::planWrite(const QString &targetMac) const
{
    return m_runner.plan(
        selectedGroups(), SequenceRun::Channel::Udp, targetMac, m_link.ActiveModuleIP());
}

bool UdpConfigUploader::btnWriteUdpConfigClick()
{
    if (!mayWrite())
        return false;
    return write(planWrite(), WriteChoice {});
}

bool UdpConfigUploader::write(const WritePlan &plan, WriteChoice choice)
{
    // The state may have changed while the plan was shown.
    if (!mayStart())
        return false;
    if (!plan.problems.isEmpty()) {
        // The tab of the first refused field comes to front, with the field marked on it.
        emit groupTabRequested(plan.problems.first().group);
        m_runner.markProblems(plan);
    }
    QString why;
    const std::optional<WriteRunner::PreparedWrite> prepared = m_runner.prepare(plan, choice, &why);
    if (!prepared) {
        emit warningRequested(why, WriteCheck::shownCaption());
        return false;
    }
    emit udpTabRequested();
    m_lines = prepared->setLines;
    m_run = &m_session.beginRun(SequenceRun::Mode::Upload, SequenceRun::Channel::Udp, m_lines,
        tr(Caption), int(m_lines.size()) - 1, prepared->readBack);
    m_run->setClock([this] { return qint64(m_scheduler.now().count()); });
    m_runner.attach(*m_run);
    // A write that is followed takes effect at the restart the follow waits for.
    m_restartAfter = m_settings.read(AppSettings::AutoRestartAferUdpUpload)
        || (choice.follow && plan.impact.cutsLink());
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
    if (m_restartAfter)
        m_run->showAlarm(tr(RestartNotice));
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
    const bool heard = m_udpUploadReplyLines > 0;
    qCDebug(lcNetwork) << "udp write sent," << m_udpUploadReplyLines << "lines heard";
    if (!heard) {
        setPhase(Phase::Idle);
        emit resultLine(tr(ErrorLine), false);
        if (m_run) {
            m_run->setVerdictMaker([](const SequenceRun &run) {
                WriteVerdict verdict = Verification::judge(run);
                verdict.moduleSilent = true;
                return verdict;
            });
            m_run->finish();
        }
        return;
    }
    emit resultLine(tr(EndLine), true);
    if (!m_run || !m_run->running() || m_run->readBackFrom() < 0) {
        readBackEnded();
        return;
    }
    // What was written is read back before the restart could change where the module is.
    setPhase(Phase::ReadingBack);
    connect(m_run, &SequenceRun::ended, this, &UdpConfigUploader::readBackEnded,
        Qt::SingleShotConnection);
    m_run->enterReadBack();
    m_reader.resume(*m_run);
}

void UdpConfigUploader::readBackEnded()
{
    setPhase(Phase::Idle);
    if (m_restartAfter) {
        m_link.sendAt(AtNames::Restart);
        emit restarted();
    }
    if (m_run && m_run->running())
        m_run->finish();
}

void UdpConfigUploader::moduleAnswered()
{
    if (m_phase == Phase::Idle)
        return;
    ++m_udpUploadReplyLines;
    // The read-back's answers belong to its queries, walked by the sequencer.
    if (m_pacing != SequencePacing::AnswerDriven || m_phase == Phase::ReadingBack)
        return;
    if (m_phase == Phase::Sending)
        sendNextLine();
    else
        settled();
}

} // namespace zel
