#pragma once

#include <QString>
#include <QtGlobal>

namespace zel::test {

// The offscreen platform draws no window opacity and says so at every step of a fade: those
// notes are dropped, everything else goes to the handler that was in place. Call it from
// initTestCase(), once QtTest's own handler is installed.
inline void dropOpacityNotes()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support setting window opacity")))
                previous(type, context, message);
        });
}

} // namespace zel::test
