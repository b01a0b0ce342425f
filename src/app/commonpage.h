#pragma once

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

    explicit CommonPage(QWidget *parent = nullptr);
    ~CommonPage() override;


signals:
    void refreshSignalClicked(); // BitBtn6
    void refreshTimeClicked(); // BitBtn1
    void readConfigClicked(); // Button33

private:
    void styleDecoration();

    std::unique_ptr<Ui::CommonPage> m_ui;
};

} // namespace zel
