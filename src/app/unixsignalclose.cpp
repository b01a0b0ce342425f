#include "unixsignalclose.h"

#include "common/closequerychain.h"
#include "common/unixsignals.h"

#include <QCoreApplication>
#include <QWidget>
#include <csignal>

namespace zel {

UnixSignalClose::UnixSignalClose(QObject *parent)
    : QObject(parent)
    , m_signals(new UnixSignals(this))
{
    connect(m_signals, &UnixSignals::received, this, [this](int number) {
        ++m_received;
        beginClose(number);
    });
}

UnixSignalClose::~UnixSignalClose() = default;

bool UnixSignalClose::install()
{
    return m_signals->install({ SIGTERM, SIGINT, SIGHUP });
}

void UnixSignalClose::watch(QWidget *window, CloseQueryChain &chain)
{
    m_window = window;
    // Runs only when every earlier query allowed the close.
    chain.append([self = QPointer<UnixSignalClose>(this)] {
        if (self)
            self->closeAccepted();
        return true;
    });
}

void UnixSignalClose::beginClose(int signalNumber)
{
    if (m_closing)
        return; // the close under way finishes on its own
    m_closing = true;
    emit closeStarted(signalNumber);
    if (!m_window) {
        QCoreApplication::exit(0);
        return;
    }
    // A refused close (the module is first taken out of AT mode) is asked again by the window
    // itself about a second later; closeAccepted() then ends the program.
    m_window->close();
}

void UnixSignalClose::closeAccepted()
{
    if (!m_closing)
        return; // a close by the user: the program ends as it always does
    // Also when the window was never shown (a signal during start-up) or other windows are
    // open: the close the signal asked for ends the program. Queued, so that the close
    // finishes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace zel
