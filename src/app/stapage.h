#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class StaPage;
}

class QComboBox;
class QGroupBox;

namespace zel {

class ScanListView;

// The work-mode choice and the " Net protocol params " group exist once and are shown on
// whichever of the STA and AP tabs is in front.
struct SharedConfigControls
{
    QComboBox *workMode = nullptr;
    QGroupBox *netProtocol = nullptr;
};

// The "STA" tab: the module as a WiFi client (" STA config "), the scan list, and the shared
// work mode and net protocol controls while this tab is shown. Values live in ModuleConfig; the
// page keeps only rules of its own widgets (show password, the address key filter).
class StaPage : public QWidget
{
    Q_OBJECT

public:
    explicit StaPage(QWidget *parent = nullptr);
    ~StaPage() override;

    ScanListView *scanList() const;
    // The shared controls, created with this page.
    SharedConfigControls sharedControls() const { return m_shared; }
    // Puts the shared controls into this tab: the choice into " STA config " beside its label,
    // the group below the scan list beside the " Action " box.
    void adoptSharedControls(const SharedConfigControls &shared);
    // "SCAN" follows the serial port.
    void setScanEnabled(bool enabled);

signals:
    void scanClicked(); // btnSCAN
    void readConfigClicked(); // Button25
    void writeConfigClicked(); // Button28
    void macEditClicked(); // BitBtn4

private:
    void CheckBox5Click(bool checked);

    std::unique_ptr<Ui::StaPage> m_ui;
    SharedConfigControls m_shared;
};

} // namespace zel
