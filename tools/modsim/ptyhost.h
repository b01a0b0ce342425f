#pragma once

#include "modulesimulator.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace zel {

// The module's end of a pseudo-terminal: hosts open the slave device as if it were a serial
// port, the simulator reads and writes the master.
//
// The host may close and reopen the slave at will: this side keeps its own descriptor of the
// slave open, so the master never sees a hang-up and nothing has to be recreated. Bytes written
// while no host is reading stay in the terminal's buffer and reach the next host to open it; when
// that buffer is full, further bytes are dropped (up to MaxPending are held back first), as on a
// line nobody listens to.
class PtyHost : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxPending = 64 * 1024;

    explicit PtyHost(QObject *parent = nullptr);
    ~PtyHost() override;

    // Creates the terminal in raw mode (no echo, no line editing, 8-bit clean).
    bool open(QString *error);
    void close();
    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    void write(const QByteArray &bytes);
    // The serial settings the host's port set on the terminal.
    std::optional<UartLine> lineSettings() const;

signals:
    void received(const QByteArray &bytes);

private:
    void readAvailable();
    void writePending();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_pending;
};

} // namespace zel
