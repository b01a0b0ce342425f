#pragma once

#include "link/linknotice.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zel {

class SerialLinkAdvisor;

// The message under START: what the serial link's advisor has to say (a port that did not
// open, a module that does not answer, the baud rate search, an adapter gone and back), with
// its buttons. Hidden while there is nothing to say. Its colours come in pairs (a light
// background with its own dark text), the warning sign beside them.
class LinkNoticeBar : public QFrame
{
    Q_OBJECT

public:
    explicit LinkNoticeBar(QWidget *parent = nullptr);
    ~LinkNoticeBar() override;

    void showNotice(const LinkNotice &notice, bool autoReconnect);
    // A message of another part of the window in the same dress, without the link's buttons:
    // `text` is rich text.
    void showMessage(bool warning, const QString &text);
    const LinkNotice &notice() const { return m_notice; }
    QLabel *textLabel() const { return m_text; }

signals:
    void findBaudRateClicked();
    void cancelClicked();
    void reconnectClicked();
    void dismissClicked();
    void autoReconnectClicked(bool on);

private:
    QPushButton *button(const QString &text, const char *name);

    LinkNotice m_notice;
    QLabel *m_icon;
    QLabel *m_text;
    QPushButton *m_findBaud;
    QPushButton *m_cancel;
    QPushButton *m_reconnect;
    QCheckBox *m_auto;
    QToolButton *m_close;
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
