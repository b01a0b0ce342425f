#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zel {

class CloseQueryChain;
class UnixSignals;

// Ends the program on SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C) and SIGHUP (the
// terminal went away) the way the window's close button does: the window's close query runs
// with every hook on it (leaving AT mode first, stopping the serial worker, saving the window
// position), and the program ends with status 0 once the window has accepted the close.
//
// The signals arrive on the event loop (UnixSignals). A signal that arrives while a close is under way is ignored, so a second
// Ctrl+C or a repeated SIGTERM cannot cut the close short. One instance per process.
class UnixSignalClose : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalClose(QObject *parent = nullptr);
    ~UnixSignalClose() override;

    // Installs the handlers; false when the socket pair or a handler cannot be set up. Install
    // early: a signal that arrives before the window is set waits for the event loop.
    bool install();
    // The window to close and its close query. Call after every component has hooked the
    // chain: the hook added here comes last and so learns that the window accepted the close.
    void watch(QWidget *window, CloseQueryChain &chain);

    bool isClosing() const { return m_closing; }
    // Signals read so far, including those ignored during a close.
    int receivedSignals() const { return m_received; }

signals:
    // A signal arrived and a close of the window has begun.
    void closeStarted(int signalNumber);

private:
    void beginClose(int signalNumber);
    void closeAccepted();

    QPointer<QWidget> m_window;
    UnixSignals *m_signals;
    bool m_closing = false;
    int m_received = 0;
};

} // namespace zel
