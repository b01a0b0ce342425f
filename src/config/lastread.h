#pragma once

#include "configfield.h"
#include "scratchrecord.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

namespace zel {

class ModuleConfig;
class ModuleSession;
class SequenceRun;

// The module's configuration as last read, and what the last read could not read. It watches
// every read of the session:
//
// - when the module's STA MAC answers and names another module than the last read did, every
//   field the read has not filled yet goes back to its initial value, so that nothing of the
//   other module is left to be written into this one;
// - when the read ends, each field whose query failed (refused, unanswered, or not reached) is
//   marked in the live record as not read (ModuleConfig::readGap: the command and the answer),
//   and a field read is unmarked; the record as read is kept here (record(), mac(), readAt()).
//
// A write's read-back refreshes the record as read (takeReadBack()), so that the next change
// list compares with what the module holds now. The change list, the backup before a write and
// the CLI read it; nothing here asks a widget.
class LastRead : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // `session` and `live` must outlive this; `clock` gives the time of a read (default: now).
    LastRead(
        ModuleSession &session, ModuleConfig &live, Clock clock = {}, QObject *parent = nullptr);
    ~LastRead() override;

    // A read has ended at least once.
    bool isValid() const { return m_valid; }
    const ModuleConfig &record() const { return m_scratch.record(); }
    // Whether the last read filled `field` (false: the field is as the record held it).
    bool wasRead(Field field) const { return m_valid && !m_unread.contains(field); }
    // The module's MAC as the read found it (STA MAC, else AP MAC), canonical upper-case hex
    // with ":"; empty when neither was read.
    QString mac() const { return m_mac; }
    QDateTime readAt() const { return m_readAt; }

    // Answers of a write's read-back (query, answer), read into the record as the parser does.
    void takeReadBack(const QList<QPair<QString, QString>> &answers);

signals:
    // A read ended and the record as read was renewed.
    void renewed();

private:
    void watch(SequenceRun *run);
    void answerNoted(int index);
    void readEnded();
    void forgetUnfilled();
    void markGaps(bool sameModule);
    QString readMac() const;

    ModuleSession &m_session;
    ModuleConfig &m_live;
    Clock m_clock;
    ScratchRecord m_scratch;
    QPointer<SequenceRun> m_run;
    // The commands the running read has answered so far.
    QSet<QString> m_answered;
    QSet<Field> m_unread;
    QString m_mac;
    QDateTime m_readAt;
    bool m_valid = false;
};

// A MAC in one spelling: upper-case hex pairs joined by ":"; empty when `text` is none.
QString canonicalMac(const QString &text);

} // namespace zel
