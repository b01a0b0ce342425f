/*
 * Gets the time once from a host, either by an SNTP query or, for a page address, by downloading
 * the page and parsing a time from it. Both paths run on signals and callbacks. A time found goes
 * out through Delivered and is followed by Ended; a failure gives Ended alone. m_finished, set by
 * Terminate, marks the run as over and silences both signals from then on.
 */
#include "tvxsyncthread.h"

#include "common/logging.h"
#include "common/webaddress.h"
#include "components/sntpclient.h"
#include "components/timepage.h"
#include "components/tvxtimesync.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zel {

TVxSyncThread::TVxSyncThread(TVxTimeSync &parent, const QString &host)
    : m_parent(parent)
    , m_host(host)
    , m_timeStamp(QDateTime::currentDateTime())
{ }

TVxSyncThread::~TVxSyncThread()
{
    Terminate();
}

bool TVxSyncThread::isPageAddress(const QString &host)
{
    // Matches anywhere in the text, so "host/time.PHP?x=1" is a page too.
    return host.contains(QStringLiteral(".php"), Qt::CaseInsensitive);
}

void TVxSyncThread::Execute()
{
    if (isPageAddress(m_host))
        fetchPage();
    else
        queryServer();
}

void TVxSyncThread::Terminate()
{
    // Set before the aborts, so that an end() they trigger returns at once instead of emitting
    // Ended.
    m_finished = true;
    if (m_sntp)
        m_sntp->abort();
    if (m_pageTimer)
        m_pageTimer->stop();
    dropReply();
}

void TVxSyncThread::deliver(const QDateTime &localTime)
{
    if (m_finished)
        return;
    m_timeStamp = localTime;
    emit Delivered(localTime);
}

void TVxSyncThread::end()
{
    if (m_finished)
        return;
    Terminate();
    emit Ended();
}

void TVxSyncThread::queryServer()
{
    m_sntp = std::make_unique<SntpClient>(m_parent.scheduler());
    connect(m_sntp.get(), &SntpClient::answered, this, [this](const QDateTime &utc) {
        // Must precede end(), after which deliver() drops the time.
        deliver(utc.toLocalTime());
        end();
    });
    connect(m_sntp.get(), &SntpClient::failed, this, [this] { end(); });
    m_sntp->query(m_host, SntpTimeout);
}

void TVxSyncThread::fetchPage()
{
    const QUrl url = QUrl::fromUserInput(m_host.trimmed());
    if (!isWebAddress(url)) {
        qCDebug(lcTime) << "not a web address:" << m_host;
        end();
        return;
    }
    m_pageTimer = m_parent.scheduler().createTimer();
    m_pageTimer->setSingleShot(true);
    m_pageTimer->setCallback([this] {
        qCDebug(lcTime) << "time page did not end in time:" << m_host;
        end();
    });
    m_pageTimer->start(PageTimeout);
    m_reply = m_parent.network().get(QNetworkRequest(url));
    // The extra byte tells a page of exactly MaxPageBytes, which is accepted, from a longer one.
    m_reply->setReadBufferSize(MaxPageBytes + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, &TVxSyncThread::readPage);
    connect(m_reply, &QNetworkReply::finished, this, &TVxSyncThread::pageFinished);
}

void TVxSyncThread::readPage()
{
    if (!m_reply)
        return;
    m_page += m_reply->read(MaxPageBytes + 1 - m_page.size());
    if (m_page.size() > MaxPageBytes) {
        qCDebug(lcTime) << "time page too long:" << m_host;
        end();
    }
}

void TVxSyncThread::pageFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        qCDebug(lcTime) << "time page failed:" << m_host << m_reply->errorString();
        end();
        return;
    }
    // Takes the bytes still buffered; this can exceed the limit and end the run, which also clears
    // m_page.
    readPage();
    if (m_finished)
        return;
    if (const auto time = parseTimePage(m_page))
        deliver(*time);
    else
        qCDebug(lcTime) << "no time on the page" << m_host;
    end();
}

void TVxSyncThread::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // abort() can emit finished, which must not reach pageFinished.
    reply->disconnect(this);
    // This may run inside the reply's own signal: abort now, delete later.
    reply->abort();
    reply->deleteLater();
    m_page.clear();
}

} // namespace zel
