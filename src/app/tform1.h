#pragma once

#include "common/closequerychain.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}

class QLabel;

namespace zel {

class LinkGroup;
class PageTabBar;
class StatusPanel;
class TabSheet;
class TerminalPage;
class ToolsPage;

// The main window: header, connection band, the six tabs and the status bar. It binds the
// components and controllers to their controls and holds no protocol rule itself.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    enum TabIndex { TabUdp, TabTerminal, TabSta, TabAp, TabCommon, TabTools };

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Ui::TForm1 *ui() const { return m_ui.get(); }
    ToolsPage *toolsPage() const { return m_toolsPage; }
    TerminalPage *terminalPage() const { return m_terminalPage; }
    PageTabBar *tabBar() const;
    TabSheet *sheet(int index) const;

    // The UDP, COM and AT panels of the status bar, and its text panel.
    StatusPanel *pnlUDP() const { return m_pnlUDP; }
    StatusPanel *Panel2() const { return m_Panel2; }
    StatusPanel *Panel6a() const { return m_Panel6a; }
    QLabel *statusText() const { return m_statusText; }
    QWidget *rs232Lamp() const { return m_Panel6; }
    QWidget *udpLamp() const { return m_pnlUdpStat; }

    // Advances the header's activity ticker; exactly one of its three labels shows.
    void StepActivityTicker();
    int tickerStep() const;

    // Components hook the window's close query here, in the order of their creation.
    CloseQueryChain &closeQueryChain() { return m_closeChain; }

signals:
    // A tab was shown (the page control's change); later features extend it.
    void tabShown(int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupHeader();
    void setupBand();
    void setupAbout();
    void setupTabs();
    void setupStatusBar();
    static void placeOnSheet(QWidget *sheet, QWidget *page);
    void fillLocalAddresses();
    void readSettings();
    void PCChange(int index);

    std::unique_ptr<Ui::TForm1> m_ui;
    TerminalPage *m_terminalPage = nullptr;
    ToolsPage *m_toolsPage = nullptr;
    StatusPanel *m_pnlUDP = nullptr;
    StatusPanel *m_Panel2 = nullptr;
    StatusPanel *m_Panel6a = nullptr;
    QLabel *m_statusText = nullptr;
    QWidget *m_Panel6 = nullptr;
    QWidget *m_pnlUdpStat = nullptr;
    CloseQueryChain m_closeChain;
};

} // namespace zel
