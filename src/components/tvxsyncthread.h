#pragma once

#include "common/scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <memory>

class QNetworkReply;

namespace zel {

class SntpClient;
class TVxTimeSync;

// The query of one server for one start of TVxTimeSync. Not a thread of its own: the queries
// of a start run side by side on the component's thread, driven by their sockets, so they
// still all run at once, each within its own bound.
//
// An address containing ".php" (any case) is a web time page, fetched by HTTP and read after
// "sync_time:" as local time; anything else is an SNTP server ("host" or "host:port") whose
// UTC time is converted to local time. Delivered carries the time; Ended follows once,
// whether there was a time or not (every failure is silent). Terminate stops the query without
// either signal.
class TVxSyncThread : public QObject
{
    Q_OBJECT

public:
    static constexpr Millis SntpTimeout { 5000 };
    // A page that has not ended by then is given up, as the component's answer time-out passes.
    static constexpr Millis PageTimeout { 20000 };
    // A time page is a line of text; a bigger body is not one and is not kept.
    static constexpr qint64 MaxPageBytes = 8 * 1024;

    TVxSyncThread(TVxTimeSync &parent, const QString &host);
    ~TVxSyncThread() override;

    static bool isPageAddress(const QString &host);

    QString Host() const { return m_host; } // FTHost
    // FTTimeStamp: the delivered time; the creation time until then.
    QDateTime TimeStamp() const { return m_timeStamp; }

    virtual void Execute();
    void Terminate();
    bool isFinished() const { return m_finished; }

signals:
    void Delivered(const QDateTime &localTime);
    void Ended();

protected:
    TVxTimeSync &parentSync() const { return m_parent; }
    // Both do nothing once the query has ended or was terminated.
    void deliver(const QDateTime &localTime);
    void end();

private:
    void queryServer();
    void fetchPage();
    void readPage();
    void pageFinished();
    void dropReply();

    TVxTimeSync &m_parent; // FTParent
    QString m_host;
    QDateTime m_timeStamp;
    bool m_finished = false;
    std::unique_ptr<SntpClient> m_sntp; // FTsntp
    QPointer<QNetworkReply> m_reply; // FTHTTP's request
    std::unique_ptr<Timer> m_pageTimer;
    QByteArray m_page;
};

} // namespace zel
