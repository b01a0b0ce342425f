#pragma once

#include "time/ntpnamelookup.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace zel::test {

// A name resolver whose lookups wait until the test ends them, oldest first, with any name.
// Nothing is asked of the system.
class HeldResolver
{
public:
    NtpNameLookup::Resolver resolver()
    {
        return [this](const QString &address, QObject *context,
                   std::function<void(const QString &)> done) {
            m_asked << address;
            m_calls << Call { QPointer<QObject>(context), std::move(done) };
        };
    }
    QStringList asked() const { return m_asked; }
    // Ends the oldest running lookup with `name`; a lookup whose owner is gone is not called.
    void finish(const QString &name)
    {
        const Call call = m_calls.takeFirst();
        if (call.context)
            call.done(name);
    }
    int running() const { return int(m_calls.size()); }

private:
    struct Call
    {
        QPointer<QObject> context;
        std::function<void(const QString &)> done;
    };
    QStringList m_asked;
    QList<Call> m_calls;
};

} // namespace zel::test
