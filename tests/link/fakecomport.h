#pragma once

#include "common/scheduler.h"
#include "components/abstractcomport.h"

#include <QList>
#include <functional>

// A scripted serial port in virtual time: it opens a little after Active and Connected are
// both set, records every line written while open with the virtual time, and answers through
// an optional responder. Tests inject received lines and link events directly.
class FakeComPort : public zel::AbstractComPort
{
    Q_OBJECT

public:
    struct Sent
    {
        QString text;
        QString atend;
        bool withCR = true;
        qint64 at = 0; // virtual ms
    };
    // Lines the module answers to one written line (each delivered after the reply delay).
    using Responder = std::function<QStringList(const Sent &)>;

    explicit FakeComPort(QObject *parent = nullptr);

    bool Active() const override { return m_active; }
    void setActive(bool active) override;
    bool Connected() const override { return m_connected; }
    void setConnected(bool connected) override;
    QString ComPort() const override { return m_comPort; }
    void setComPort(const QString &port) override { m_comPort = port; }
    QString BaudRate() const override { return m_baud; }
    void setBaudRate(const QString &baud) override { m_baud = baud; }
    bool AutoCR() const override { return m_autoCR; }
    void setAutoCR(bool autoCR) override { m_autoCR = autoCR; }
    void SendStringEx(const QString &text, const QString &atend, bool withCR) override;
    QStringList AvailableComPorts() override { return { QStringLiteral("ttyFAKE0") }; }

    // Scripting.
    void setOpens(bool opens) { m_opens = opens; }
    // How long the port takes to open once requested (OpenDelay unless told).
    void setOpenDelay(zel::Millis delay) { m_openDelay = delay; }
    // The open fails with this error (0: it succeeds), reported as the real worker does: the
    // error, then the stop.
    void setOpenError(int error, const QString &desc = QString())
    {
        m_openError = error;
        m_openErrorText = desc;
    }
    // false: stopping the port raises no OnDisconnected (a worker that never reports).
    void setReportsDisconnect(bool reports) { m_reportsDisconnect = reports; }
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    void receive(const QString &line) { emit OnRxString(line); }
    // The end marker the real component delivers after a reply.
    void receiveMarker(const QString &marker)
    {
        m_rxIsEndMarker = true;
        emit OnRxString(marker);
        m_rxIsEndMarker = false;
    }
    bool rxIsEndMarker() const override { return m_rxIsEndMarker; }
    // A port error: OnComError, then the link drops as the real worker reports it.
    void fail(int error, const QString &desc);
    // true: after a lost port the component stays active until it is stopped, as the real one
    // does while its worker hands over its last events.
    void setStaysActiveAfterLoss(bool stays) { m_staysActiveAfterLoss = stays; }

    bool isOpen() const { return m_open; }
    const QList<Sent> &sent() const { return m_sent; }
    QStringList sentTexts() const;
    // Times of the sends of `text`, in order.
    QList<qint64> sendTimes(const QString &text) const;
    int droppedSends() const { return m_dropped; }
    void clearSent() { m_sent.clear(); }

    static constexpr zel::Millis OpenDelay { 50 };
    static constexpr zel::Millis ReplyDelay { 20 };

private:
    void openWhenRequested();
    void drop();

    bool m_active = false;
    bool m_connected = false;
    bool m_open = false;
    bool m_opening = false;
    bool m_opens = true;
    zel::Millis m_openDelay = OpenDelay;
    int m_openError = 0;
    QString m_openErrorText;
    bool m_reportsDisconnect = true;
    bool m_staysActiveAfterLoss = false;
    bool m_autoCR = true;
    bool m_rxIsEndMarker = false;
    QString m_comPort = QStringLiteral("COM1");
    QString m_baud = QStringLiteral("9600");
    Responder m_responder;
    QList<Sent> m_sent;
    int m_dropped = 0;
};
