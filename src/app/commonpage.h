#pragma once

#include "common/scheduler.h"

#include <QColor>
#include <QWidget>
#include <memory>

namespace Ui {
class CommonPage;
}

namespace zel {

// The "Common" tab: UART, internal web page, module security, transmission power, the module's
// GMT clock and NTP server, and the STA signal gauge.
class CommonPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor GaugeColour { 144, 224, 144 };

    // The PC time ticks every half second while the page is shown.
    static constexpr Millis PcTimeInterval { 500 };

    explicit CommonPage(QWidget *parent = nullptr);
    ~CommonPage() override;

signals:
    void refreshSignalClicked(); // BitBtn6
    void refreshTimeClicked(); // BitBtn1
    void readConfigClicked(); // Button33
    void writeConfigClicked(); // Button34

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void styleDecoration();
    void tmrPcTimeTimer();

    std::unique_ptr<Ui::CommonPage> m_ui;
    std::unique_ptr<Timer> m_tmrPcTime;
};

} // namespace zel
