#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class GpioPage;
}

class QCheckBox;
class QSlider;

namespace zel {

class NoticeBar;

// The "GPIO & PWM mode" page of the UDP tab: the switch into and out of the mode, the three
// outputs, and their PWM. A view, as the UDP page is; the UDP page builds it when it is first
// shown or first needed, and the UDP panel binds it to the core then.
class GpioPage : public QWidget
{
    Q_OBJECT

public:
    explicit GpioPage(QWidget *parent = nullptr);
    ~GpioPage() override;

    // A module to talk to is chosen (the Active IP holds an address), or none is.
    void setTargetEnabled(bool target);
    void showGpioState(int index, bool high);
    // What the module's answers on the Net Port say (its mode, silence, a refusal) under the
    // groups; an empty text hides it.
    void showGpioNotice(bool warning, const QString &text);
    void showPwmCommand(const QString &command);
    // The output number and position of a PWM slider, the percentage its label shows.
    void showPercentage(int output, int percentage);
    bool reversePhase() const;
    int frequencyIndex() const;
    // The controls Tab stops at, in the order it goes through them.
    const QList<QWidget *> &tabStops() const { return m_tabStops; }

signals:
    void gpioClicked(int output, bool on);
    void readAllClicked();
    void saveGpioClicked();
    void savePwmClicked();
    void sliderMoved(int output, int position);
    void switchOnClicked();
    void switchOffClicked();

private:
    void addPwmSwitch();
    void addNotice();
    void connectControls();
    void pwmEnabledClicked(bool enabled);
    QCheckBox *gpioBox(int index) const;
    QSlider *slider(int index) const;

    std::unique_ptr<Ui::GpioPage> m_ui;
    QCheckBox *m_pwmSwitch = nullptr;
    NoticeBar *m_notice = nullptr;
    QList<QWidget *> m_tabStops;
};

} // namespace zel
