#pragma once

#include <QMutex>
#include <QStringList>

namespace zel::test {

// Switches on the debug lines of one logging category and collects its messages, from any
// thread, for as long as it lives; then restores the message handler and the filter rules.
// One at a time.
class LogCapture
{
public:
    explicit LogCapture(const QString &category);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList messages() const;
    // The messages that contain `text`.
    QStringList containing(const QString &text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QString m_category;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_lock;
    QStringList m_messages;
};

} // namespace zel::test
