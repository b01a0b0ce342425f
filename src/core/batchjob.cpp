#include "batchjob.h"

#include "common/logging.h"
#include "common/settingsaccess.h"
#include "config/configcore.h"
#include "config/configsequencer.h"
#include "config/lastread.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/writerunner.h"
#include "network/modulesessions.h"
#include "network/networkcore.h"
#include "network/udpconfiguploader.h"
#include "network/udplink.h"
#include "network/udpmodulesession.h"
#include "udpfollow.h"

namespace zel {

namespace {

BatchText say(const char *source, std::initializer_list<BatchText> args = {})
{
    return BatchText::say("zel::BatchJob", source, args);
}

// The commands that failed, each with the module's answer.
BatchText failuresText(const SequenceResult &result)
{
    QStringList english;
    QStringList shown;
    for (const FailedCommand &failure : result.failures) {
        const BatchText part = failure.answer.isEmpty()
            ? say(QT_TRANSLATE_NOOP("zel::BatchJob", "%1 (no answer)"), { failure.command })
            : BatchText(failure.command + QLatin1String(" (") + failure.answer + u')');
        english << part.english;
        shown << part.shown;
    }
    english.removeDuplicates();
    shown.removeDuplicates();
    BatchText text;
    text.english = english.join(QLatin1String(", "));
    text.shown = shown.join(QLatin1String(", "));
    return text;
}

} // namespace

BatchJob::BatchJob(NetworkCore &network, Scheduler &scheduler, const BatchOptions &options,
    const BatchModule &module, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_scheduler(scheduler)
    , m_options(options)
    , m_module(module)
    , m_deadline(scheduler.createTimer())
{
    m_deadline->setSingleShot(true);
    m_deadline->setCallback([this] {
        const bool writing
            = m_module.state == BatchState::Writing || m_module.state == BatchState::Verifying;
        const QString seconds = QString::number(Deadline.count() / 1000);
        fail(writing ? say(QT_TR_NOOP("gave up after %1 s while writing: the module may hold a "
                                      "part of the new values (a backup was saved before)"),
                 { seconds })
                     : say(QT_TR_NOOP("no answer within %1 s"), { seconds }),
            !writing);
    });
}

BatchJob::~BatchJob()
{
    m_deadline->stop();
    closeSession();
}

void BatchJob::start()
{
    m_began = m_scheduler.now();
    setReason({});
    m_module.silent = false;
    m_module.verified = false;
    m_module.fieldsChanged = 0;
    if (m_module.ip.isEmpty()) {
        fail(say(QT_TR_NOOP("not found on the network (it did not answer the search)")), true);
        return;
    }
    m_deadline->start(Deadline);
    m_attempt = 0;
    attempt();
}

void BatchJob::attempt()
{
    ++m_attempt;
    m_restarted = false;
    m_awaitingRestart = false;
    m_refusal.clear();
    m_session = m_network.sessions().open(m_module.ip);
    if (!m_session) {
        fail(say(QT_TR_NOOP("another module of the batch is linked at %1"), { m_module.ip }));
        return;
    }
    m_session->settings().write(AppSettings::AutoRestartAferUdpUpload, m_options.restart);
    setState(BatchState::Reading);
    // The read starts once the module has had the whole handshake (the countdown starts then).
    connect(&m_session->link(), &UdpLink::countdownChanged, this, &BatchJob::readNow,
        Qt::SingleShotConnection);
    m_session->link().openLink(m_module.ip, m_options.password);
}

void BatchJob::cancel()
{
    if (m_module.state != BatchState::Queued && m_module.state != BatchState::Reading)
        return;
    m_module.state = BatchState::Cancelled;
    setReason(say(QT_TR_NOOP("cancelled before anything was written")));
    end();
}

void BatchJob::tryAgain(const BatchText &reason)
{
    if (m_attempt >= Attempts) {
        fail(say(QT_TR_NOOP("%1 (%2 attempts)"), { reason, QString::number(m_attempt) }));
        return;
    }
    qCDebug(lcNetwork) << "batch:" << m_module.mac << "once more after" << reason.english;
    closeSession();
    m_module.state = BatchState::Queued;
    attempt();
}

void BatchJob::setState(BatchState state)
{
    if (m_module.state == state)
        return;
    m_module.state = state;
    emit changed();
}

void BatchJob::readNow()
{
    if (!m_session || m_module.state != BatchState::Reading)
        return;
    SequenceRun *run = m_session->reader().beginRead();
    if (!run) {
        fail(say(QT_TR_NOOP("the module's link did not open")));
        return;
    }
    connect(run, &SequenceRun::ended, this, &BatchJob::readEnded, Qt::SingleShotConnection);
}

void BatchJob::readEnded(const SequenceResult &result)
{
    if (!m_session || m_module.state != BatchState::Reading)
        return;
    const bool answeredNothing = result.errors() >= result.sent;
    if (result.outcome == SequenceResult::Outcome::Stopped && answeredNothing) {
        fail(say(QT_TR_NOOP("did not answer on its link (%1)"), { failuresText(result) }), true);
        return;
    }
    if (result.errors() > 0) {
        const BatchText reason = say(QT_TR_NOOP("the read was incomplete, nothing was written: %1"),
            { failuresText(result) });
        const bool refused = std::any_of(result.failures.cbegin(), result.failures.cend(),
            [](const FailedCommand &failure) { return !failure.answer.isEmpty(); });
        if (refused)
            fail(reason);
        else
            tryAgain(reason);
        return;
    }
    const QString mac = canonicalMac(m_session->core().lastRead().mac());
    if (mac != m_module.mac) {
        fail(say(QT_TR_NOOP("another module answers at %1 (MAC %2)"),
            { m_module.ip, mac.isEmpty() ? say(QT_TR_NOOP("unknown")) : BatchText(mac) }));
        return;
    }
    writeModule();
}

void BatchJob::writeModule()
{
    ConfigCore &core = m_session->core();
    const ProfileValues own
        = m_options.csv ? m_options.csv->values.value(m_module.mac) : ProfileValues {};
    ProfileFormat::applyValues(m_options.profile.forModule(own, m_options.groups), core.config());
    m_module.moduleId = core.config().text(Field::edModuleID);
    const WritePlan plan
        = core.writeRunner().plan(m_options.groups, SequenceRun::Channel::Udp, m_module.mac);
    if (!plan.ok()) {
        fail(say(QT_TR_NOOP("refused before sending: %1"), { plan.refusal().simplified() }));
        return;
    }
    if (plan.nothingChanges()) {
        m_module.verified = true;
        succeed(say(QT_TR_NOOP("nothing to change: the module holds these values")));
        return;
    }
    m_module.fieldsChanged = int(plan.changes().size());
    if (!startWrite(plan))
        fail(m_refusal.isEmpty() ? say(QT_TR_NOOP("the write did not start")) : m_refusal);
}

bool BatchJob::startWrite(const WritePlan &plan)
{
    UdpConfigUploader &uploader = m_session->uploader();
    const auto refused = [this](const QString &text, const QString &) {
        m_refusal = text.simplified();
    };
    connect(&uploader, &UdpConfigUploader::warningRequested, this, refused);
    connect(&uploader, &UdpConfigUploader::informationRequested, this, refused);
    connect(&uploader, &UdpConfigUploader::restarted, this, [this] {
        m_restarted = true;
        if (m_awaitingRestart)
            locate();
    });
    connect(&m_session->core().writeRunner(), &WriteRunner::writeEnded, this, &BatchJob::writeEnded,
        Qt::SingleShotConnection);
    const bool follow = m_options.restart && plan.impact.cutsLink();
    if (!uploader.write(plan, { WriteLines::Changed, follow }))
        return false;
    // A new UDP password is the one the search after the restart asks with.
    m_nextPassword = plan.impact.password.isEmpty() ? m_options.password : plan.impact.password;
    setState(BatchState::Writing);
    if (SequenceRun *run = m_session->core().session().run())
        watchRun(*run);
    return true;
}

void BatchJob::watchRun(SequenceRun &run)
{
    connect(&run, &SequenceRun::positionChanged, this, [this, &run] {
        if (m_module.state == BatchState::Writing && run.readingBack())
            setState(BatchState::Verifying);
    });
}

void BatchJob::writeEnded(const SequenceResult &result)
{
    if (m_module.finished())
        return;
    m_module.verified = result.verdict && result.verdict->verified();
    if (!m_module.verified) {
        const QString text = result.verdict ? result.verdict->text() : result.summary();
        const QString reason = text.split(u'\n', Qt::SkipEmptyParts).join(QLatin1String("; "));
        // A refusal stays a refusal; anything else may be a datagram lost on the way.
        if (result.verdict && !result.verdict->refused.isEmpty())
            fail(reason);
        else
            tryAgain(reason);
        return;
    }
    // The uploader restarts the module once its read-back ended, which may come after this.
    if (m_options.restart) {
        if (m_restarted)
            locate();
        else
            m_awaitingRestart = true;
        return;
    }
    succeed({});
}

void BatchJob::locate()
{
    m_awaitingRestart = false;
    closeSession();
    setState(BatchState::Restarting);
    m_follow = new UdpFollow(m_network, m_scheduler, this);
    m_follow->setOpensLink(false);
    connect(m_follow, &UdpFollow::moved, this, [this](const QString &ip) { m_module.ip = ip; });
    connect(m_follow, &UdpFollow::finished, this, [this](bool reached) {
        if (reached)
            succeed(say(QT_TR_NOOP("restarted; found again at %1"), { m_module.ip }));
        else
            fail(say(QT_TR_NOOP("did not answer on the network after its restart")), true);
    });
    m_follow->start(m_module.mac, m_nextPassword);
}

void BatchJob::succeed(const BatchText &note)
{
    if (m_module.finished())
        return;
    m_module.state = BatchState::Done;
    setReason(note);
    end();
}

void BatchJob::fail(const BatchText &reason, bool silent)
{
    if (m_module.finished())
        return;
    m_module.state = BatchState::Failed;
    setReason(reason);
    m_module.silent = silent;
    end();
}

void BatchJob::setReason(const BatchText &reason)
{
    m_module.reason = reason.english;
    m_module.shownReason = reason.shown;
}

void BatchJob::end()
{
    m_deadline->stop();
    m_module.elapsedMs = (m_scheduler.now() - m_began).count();
    closeSession();
    qCDebug(lcNetwork) << "batch:" << m_module.mac << BatchReport::resultWord(m_module)
                       << m_module.reason;
    emit changed();
    emit finished();
}

void BatchJob::closeSession()
{
    if (!m_session)
        return;
    ConfigCore &core = m_session->core();
    core.writeRunner().disconnect(this);
    m_session->uploader().disconnect(this);
    m_session->link().disconnect(this);
    if (SequenceRun *run = core.session().run())
        run->disconnect(this);
    m_network.sessions().close(m_session->address());
    m_session = nullptr;
}

} // namespace zel
