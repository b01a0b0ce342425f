#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace zel {

// Turns SIGINT, SIGTERM and SIGUSR1 into a Qt signal on the thread of the event loop: the
// handlers only write the signal's number into a socket pair, which a notifier reads.
// One instance per process.
class UnixSignals : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignals(QObject *parent = nullptr);
    ~UnixSignals() override;

    // Installs the handlers; false when the socket pair or a handler cannot be set up.
    bool install();

signals:
    void terminationRequested();
    void reloadRequested();

private:
    void readSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zel
