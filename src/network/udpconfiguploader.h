#pragma once

#include "common/scheduler.h"
#include "common/sequencepacing.h"
#include "config/writebuilders.h"
#include "config/writeplan.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

namespace zel {

class ConfigSequencer;
class ModuleSession;
class SequenceRun;
class SettingsAccess;
class UdpLink;
class WriteRunner;

// Writing the chosen groups (AP, STA, COMMON) to the active module over UDP. In the classic
// pacing the whole write list goes out at a fixed pace, one datagram per TimerUdpConfUpload
// tick, without waiting for answers. Answer-driven, each line goes out when the active module
// has answered the previous one (or, without an answer, after the reply watchdog's interval).
// The module's answers show in the UDP terminal as any datagram does. Whether the module heard
// is judged from the datagrams it sent meanwhile; when it did, the queries of what was written
// are asked in the same run through the UDP sequencer and compared (the run's verdict), and
// then, when the user asked for it, the module is restarted.
//
//   [idle] --write(plan) (read once, a group chosen, checked, backed up)--> [sending]
//   [sending] one line per 150 ms tick, or per answer --last line--> [settling]
//   [settling] 2.5 s (answer-driven: until the last line's answer), answers still counted
//   [settling] --answers came: end line--> [reading back] --verdict--> AT+Z (asked for) --> [idle]
//              --none: error line, verdict "did not answer"--> [idle]
class UdpConfigUploader : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis UploadInterval { 150 };
    static constexpr Millis SettleTime { 2500 };
    static constexpr int GroupCount = 3;
    static constexpr const char *ReadFirstText
        = QT_TR_NOOP("You have to read the configuration at least once    ");
    static constexpr const char *InformationTitle = QT_TR_NOOP("Information");
    static constexpr const char *NoGroupText
        = QT_TR_NOOP("You must select at least one profile AP/STA/COMMON     ");
    static constexpr const char *ErrorTitle = QT_TR_NOOP("Error");
    static constexpr const char *EndLine = QT_TR_NOOP("---- UDP Config upload end -----");
    static constexpr const char *ErrorLine = QT_TR_NOOP("---- UDP Config upload error -----");
    static constexpr const char *RestartNotice = QT_TR_NOOP("REMOTE RESTART AT+Z");
    static constexpr const char *Caption = QT_TR_NOOP("Write UDP config");

    // Everything passed in must outlive the uploader; `reader` is the UDP link's sequencer.
    UdpConfigUploader(ModuleSession &session, WriteRunner &runner, UdpLink &link,
        ConfigSequencer &reader, Scheduler &scheduler, const SettingsAccess &settings,
        QObject *parent = nullptr);
    ~UdpConfigUploader() override;

    // The items of the group choice, in the order of their indexes (WriteGroup).
    static QStringList groupNames();
    // The flag of a group choice item; kept between uploads, not between runs.
    bool Selected(int index) const;
    // ComboBox2, item picked: the item's flag turns over.
    void toggleSelected(int index);

    // "Write config" of the UDP tab, without asking: all lines of the chosen groups. False when
    // nothing was sent (a box or the marks say why).
    bool btnWriteUdpConfigClick();
    // The same in steps, for a front end that shows the plan first: whether a write may start
    // (else a box), the plan of the chosen groups for the module at `targetMac`, and the chosen
    // write of a plan (warningRequested() when it cannot start).
    bool mayWrite();
    QList<WriteGroup> selectedGroups() const;
    WritePlan planWrite(const QString &targetMac = QString()) const;
    bool write(const WritePlan &plan, WriteChoice choice);
    // One paced send (classic), or the watchdog of an answer that did not come (answer-driven).
    void TimerUdpConfUploadTimer();
    bool uploading() const { return m_phase != Phase::Idle; }
    // The lines of the running (or last) upload.
    const QStringList &lines() const { return m_lines; }
    // Index of the next write list line to send; 0 when no upload runs.
    int uploadUdpConfigCnt() const { return m_uploadUdpConfig_cnt; }

    // A datagram came from the module being written to: it heard.
    void moduleAnswered();
    int UdpUploadReplyLines() const { return m_udpUploadReplyLines; }

signals:
    void selectedChanged(int index, bool selected);
    void informationRequested(const QString &text, const QString &title);
    void errorRequested(const QString &text, const QString &title);
    void warningRequested(const QString &text, const QString &title);
    // "AT+Z" went out after a write.
    void restarted();
    // Bring the group's tab to front before it is built, so that a mark or a warning shows
    // on it; then the UDP tab once every group is built.
    void groupTabRequested(zel::WriteGroup group);
    void udpTabRequested();
    // The upload's verdict for the UDP terminal: the end line (`heard`) or the error line.
    void resultLine(const QString &text, bool heard);
    // StepActivityTicker: a line went out.
    void activityTick();

private:
    enum class Phase { Idle, Sending, Settling, ReadingBack };

    // A configuration was read and nothing else runs (else a box).
    bool mayStart();
    void setPhase(Phase phase);
    void startSending();
    void sendNextLine();
    void lastLineSent();
    void settled();
    void readBackEnded();

    ModuleSession &m_session;
    WriteRunner &m_runner;
    UdpLink &m_link;
    ConfigSequencer &m_reader;
    Scheduler &m_scheduler;
    const SettingsAccess &m_settings;
    QStringList m_lines;
    // Another run may take the dialog's place meanwhile (a serial read).
    QPointer<SequenceRun> m_run;
    std::unique_ptr<Timer> m_TimerUdpConfUpload;
    std::array<bool, GroupCount> m_selected {};
    Phase m_phase = Phase::Idle;
    SequencePacing m_pacing = SequencePacing::AnswerDriven;
    int m_uploadUdpConfig_cnt = 0;
    int m_udpUploadReplyLines = 0;
    bool m_restartAfter = false;
};

} // namespace zel
