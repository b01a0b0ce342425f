#pragma once

#include <QObject>
#include <QSerialPort>
#include <QThread>

// The reference: a bare QSerialPort opened in its own thread, which runs an event loop and hands
// each received line (if asked to cut lines) to the main thread by a queued signal.
class BareReader : public QObject
{
    Q_OBJECT

public:
    explicit BareReader(const QString &path, bool cutLines);
    ~BareReader() override;

    // Opens the port in the reader's thread; true once it is open.
    bool start();

signals:
    void line(const QByteArray &line);

private:
    QThread m_thread;
    QString m_path;
    bool m_cutLines;
};
