#include "lastread.h"

#include "atnames.h"
#include "common/fetch.h"
#include "common/logging.h"
#include "configfill.h"
#include "fieldrules.h"
#include "linereading.h"
#include "moduleconfig.h"
#include "modulesession.h"
#include "scanresults.h"
#include "sequencerun.h"

namespace zel {

namespace {

constexpr QLatin1String StaMacQuery("AT+WSMAC");
constexpr QLatin1String ApMacQuery("AT+WAMAC");

bool answered(const LineOutcome &outcome)
{
    return !outcome.answer.isEmpty() && !outcome.refused && !outcome.failed;
}

} // namespace

QString canonicalMac(const QString &text)
{
    QString hex = trimSpaces(text).toUpper();
    hex.remove(u':');
    hex.remove(u'-');
    if (!FieldRules::isMac(hex))
        return QString();
    QStringList pairs;
    for (int i = 0; i < 12; i += 2)
        pairs << hex.mid(i, 2);
    return pairs.join(u':');
}

LastRead::LastRead(ModuleSession &session, ModuleConfig &live, Clock clock, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_live(live)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    connect(&session, &ModuleSession::runStarted, this, &LastRead::watch);
}

LastRead::~LastRead() = default;

void LastRead::watch(SequenceRun *run)
{
    if (run->mode() != SequenceRun::Mode::Read)
        return;
    m_run = run;
    m_answered.clear();
    connect(run, &SequenceRun::answerNoted, this, &LastRead::answerNoted);
    connect(run, &SequenceRun::ended, this, &LastRead::readEnded);
}

void LastRead::answerNoted(int index)
{
    if (!m_run || !answered(m_run->outcome(index)))
        return;
    const QString command = CommandName(m_run->list().at(index));
    m_answered.insert(command);
    if (command != StaMacQuery || m_mac.isEmpty())
        return;
    const QList<FieldReading> reading
        = LineReading::ofAnswer(command, m_run->outcome(index).answer);
    const QString mac = reading.isEmpty() ? QString() : canonicalMac(reading.first().text);
    if (!mac.isEmpty() && mac != m_mac) {
        qCDebug(lcConfig) << "another module: the fields not read yet are cleared";
        forgetUnfilled();
    }
}

// Every field that the running read has not answered yet goes back to its initial value.
void LastRead::forgetUnfilled()
{
    for (const QString &query : ModuleSession::ReadList()) {
        if (query.isEmpty() || m_answered.contains(query))
            continue;
        for (Field field : LineReading::fieldsOf(query))
            m_live.resetField(field);
    }
}

QString LastRead::readMac() const
{
    for (QLatin1String query : { StaMacQuery, ApMacQuery }) {
        if (!m_answered.contains(query))
            continue;
        const Field field = query == StaMacQuery ? Field::edWSMAC : Field::edAPMAC;
        if (const QString mac = canonicalMac(m_live.text(field)); !mac.isEmpty())
            return mac;
    }
    return QString();
}

void LastRead::readEnded()
{
    if (!m_run)
        return;
    const QString previous = m_mac;
    const QString mac = readMac();
    // Values kept from before can only be this module's when the module is known to be the one
    // read last time.
    const bool sameModule = previous.isEmpty() || (!mac.isEmpty() && mac == previous);
    markGaps(sameModule);
    m_scratch.record().copyValuesFrom(m_live);
    m_mac = mac.isEmpty() ? previous : mac;
    m_readAt = m_clock();
    m_valid = true;
    m_run = nullptr;
    emit renewed();
}

void LastRead::markGaps(bool sameModule)
{
    m_unread.clear();
    const QStringList &list = m_run->list();
    for (int i = 0; i < list.size(); ++i) {
        const QString query = list.at(i);
        if (query.isEmpty())
            continue;
        const LineOutcome &outcome = m_run->outcome(i);
        const bool ok = m_answered.contains(query);
        for (Field field : LineReading::fieldsOf(query)) {
            if (ok) {
                m_live.setReadGap(field, std::nullopt);
                m_unread.remove(field);
                continue;
            }
            if (!sameModule)
                m_live.resetField(field);
            m_live.setReadGap(field, ModuleConfig::ReadGap { query, outcome.answer });
            m_unread.insert(field);
        }
    }
}

void LastRead::takeReadBack(const QList<QPair<QString, QString>> &answers)
{
    ScanResults scan;
    for (const auto &[query, answer] : answers) {
        fillFromReply(m_scratch.record(), scan, query, answer);
        for (Field field : LineReading::fieldsOf(query))
            m_unread.remove(field);
    }
}

} // namespace zel
