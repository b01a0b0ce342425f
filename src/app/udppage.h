#pragma once

#include "network/udpprotocol.h"

#include <QFont>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class UdpPage;
}

class QCheckBox;
class QComboBox;
class QSlider;

namespace zel {

class GroupChoiceBox;
class NoticeBar;
class ModuleListPanel;
class Terminals;
class TerminalView;

// The "UDP" tab: the module list and the GPIO/PWM page on the left, the link to the selected
// module with its countdown and the UDP terminal on the right. A view: it says what the user
// did through its signals and shows what it is told; the UDP panel binds it to the core.
class UdpPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CountdownMaximum = 95;

    explicit UdpPage(QWidget *parent = nullptr);
    ~UdpPage() override;

    TerminalView *terminal() const;
    // The log, its switches, the history and the log file of the core's UDP terminal.
    void bindTerminal(Terminals &terminals);

    // The module list (its binder feeds it).
    ModuleListPanel *moduleList() const;
    // The link to a listed module is open: marker, Active IP, name.
    void showActiveModule(const QString &ip, const QString &name);
    QString netPort() const;
    QString password() const;
    // The Net Port field as the STA tab's net port and the module's password dictate.
    void setNetPort(const QString &port);
    void setPassword(const QString &password);
    void setMaintainUdp(bool maintain);
    // The countdown: gauge and "n sec", red below 16.
    void showCountdown(int seconds);
    // Light red and focused: the Net Port is needed.
    void markNetPortMissing();
    void showSentTo(const QString &ip);
    void showGpioState(int index, bool high);
    // What the module's answers on the Net Port say (its mode, silence, a refusal) under the
    // GPIO groups; an empty text hides it.
    void showGpioNotice(bool warning, const QString &text);
    void showPwmCommand(const QString &command);
    // The output number and position of a PWM slider, the percentage its label shows.
    void showPercentage(int output, int percentage);
    bool reversePhase() const;
    // The group choice (ComboBox2): its items, and the flag an item shows.
    void setWriteGroups(const QStringList &names);
    void showWriteGroupSelected(int index, bool selected);
    int frequencyIndex() const;

signals:
    void refreshClicked();
    void moduleActivated(const QString &ip, const QString &name);
    void resetRequested(const QString &ip);
    void readConfigClicked();
    void writeConfigClicked(); // btnWriteUdpConfig
    void writeGroupPicked(int index); // ComboBox2
    void sendClicked(const QString &typed);
    void maintainUdpClicked(bool maintain);
    void activeIpChanged(const QString &text);
    void netPortChanged(const QString &text);
    void gpioClicked(int output, bool on);
    void readAllClicked();
    void saveGpioClicked();
    void savePwmClicked();
    void sliderMoved(int output, int position);
    void switchOnClicked();
    void switchOffClicked();

private:
    void setupModuleList();
    void setupGpio();
    void setupLink();
    void setupWriteGroups();
    void activeIpTextChanged(const QString &text);
    void pwmEnabledClicked(bool enabled);
    QCheckBox *gpioBox(int index) const;
    QSlider *slider(int index) const;
    void holdCountdownLabelSize();

    std::unique_ptr<Ui::UdpPage> m_ui;
    std::optional<QFont> m_countdownFont; // the font the countdown's label was sized for
    GroupChoiceBox *m_ComboBox2 = nullptr;
    NoticeBar *m_gpioNotice = nullptr;
};

} // namespace zel
