/*
 * Diverts the messages of one logging category into a list by way of a process-wide Qt message
 * handler. The handler is a static function, so it finds the living capture through s_active;
 * messages of other categories go on to the handler that was installed before.
 */
#include "logcapture.h"

#include <QLoggingCategory>

namespace zel::test {

namespace {

LogCapture *s_active = nullptr;

} // namespace

LogCapture::LogCapture(const QString &category)
    : m_category(category)
{
    Q_ASSERT(!s_active);
    s_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
    QLoggingCategory::setFilterRules(category + QStringLiteral(".debug=true"));
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

QStringList LogCapture::messages() const
{
    QMutexLocker locker(&m_lock);
    return m_messages;
}

QStringList LogCapture::containing(const QString &text) const
{
    // Filters the copy that messages() took under the lock, so logging threads are not held up by
    // the search.
    return messages().filter(text);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    LogCapture *self = s_active;
    if (self && context.category && self->m_category == QLatin1String(context.category)) {
        QMutexLocker locker(&self->m_lock);
        self->m_messages.append(text);
        return;
    }
    if (self && self->m_previous)
        self->m_previous(type, context, text);
}

} // namespace zel::test
