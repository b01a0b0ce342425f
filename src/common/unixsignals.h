#pragma once

#include <QList>
#include <QObject>
#include <memory>

class QSocketNotifier;

namespace zel {

// Turns POSIX signals into a Qt signal on the thread of the event loop: the handlers only write
// the signal's number into a socket pair (the one async-signal-safe way out of a handler),
// which a notifier reads. One installed instance per process; the destructor puts the default
// handlers back.
class UnixSignals : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignals(QObject *parent = nullptr);
    ~UnixSignals() override;

    // Installs handlers for `numbers`; false when another instance has them, or when the socket
    // pair or a handler cannot be set up (nothing is left installed then).
    bool install(const QList<int> &numbers);

signals:
    void received(int signalNumber);

private:
    void readSignals();
    void restoreDefaults();

    QList<int> m_numbers;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zel
