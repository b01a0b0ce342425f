#pragma once

#include "common/scheduler.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace zel::test {

// A pseudo-terminal pair (openpty): the program opens path() as its serial port, the test plays
// the device on the master side. Reading and writing the master keep the calling thread's
// events flowing, so a serial worker waiting for the main thread never stalls the test.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return m_master >= 0; }
    // The device path of the port side, e.g. /dev/pts/3.
    QString path() const { return m_path; }

    // Writes all bytes, waiting while the port side drains them.
    bool write(const QByteArray &bytes);
    // Reads from the master until `done` holds for everything read so far (which is then taken)
    // or `timeout` passes; returns what was read.
    QByteArray readUntil(const std::function<bool(const QByteArray &)> &done, Millis timeout);
    // Reads until `bytes` have arrived in total; returns what was read.
    QByteArray readBytes(qsizetype count, Millis timeout = Millis(5000));
    // The device vanishes, as an unplugged adapter.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

} // namespace zel::test
