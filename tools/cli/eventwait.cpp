#include "eventwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace zel::cli {

bool runUntil(const std::function<bool()> &done, Millis timeout)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(timeout.count());
    // Wakes the loop at the deadline even when nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(int(timeout.count()));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace zel::cli
