#pragma once

#include "link/linknotice.h"
#include "noticebar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace zel {

class SerialLinkAdvisor;

// The message under START: what the serial link's advisor has to say (a port that did not
// open, a module that does not answer, the baud rate search, an adapter gone and back), with
// its buttons.
class LinkNoticeBar : public NoticeBar
{
    Q_OBJECT

public:
    explicit LinkNoticeBar(QWidget *parent = nullptr);
    ~LinkNoticeBar() override;

    void showNotice(const LinkNotice &notice, bool autoReconnect);
    const LinkNotice &notice() const { return m_notice; }

signals:
    void findBaudRateClicked();
    void cancelClicked();
    void reconnectClicked();
    void autoReconnectClicked(bool on);

private:
    QPushButton *button(const QString &text, const char *name);

    LinkNotice m_notice;
    QPushButton *m_findBaud;
    QPushButton *m_cancel;
    QPushButton *m_reconnect;
    QCheckBox *m_auto;
};

// Binds the advisor to the bar, placed in the RS232 group under START, and to the port and
// baud boxes, which follow a rate found and a port reconnected.
class LinkNoticePanel : public QObject
{
    Q_OBJECT

public:
    LinkNoticePanel(SerialLinkAdvisor &advisor, QGroupBox *group, QComboBox *port, QComboBox *baud);

    LinkNoticeBar *bar() const { return m_bar; }

private:
    SerialLinkAdvisor &m_advisor;
    LinkNoticeBar *m_bar;
};

} // namespace zel
