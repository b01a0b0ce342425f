#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace zel {

class ModuleSession;
class ReplyOutcomes;

// One received line as the reply rows see it.
struct ReplyContext
{
    // What the row may do about the pending command, on the link the line came from.
    ReplyOutcomes &outcomes;
    ModuleSession &session;
    // The line with every CR and LF removed.
    const QString &line;
    // The line upper-cased, for the tests that ignore case.
    const QString upper;
    // What the terminal shows; a row blanks it for replies that are not to be echoed.
    QString display;
    // Over UDP every datagram is the answer to the pending query, error replies included.
    bool anyTextAnswers = false;
    // A bare "+ok" answers a set line (answer-driven pacing on the serial link, where a set
    // line is otherwise completed by its end marker "+ok=").
    bool bareOkAnswers = false;

    // The line is the module's "+ok" to a set line that the row may take as its answer.
    bool isBareOkToSetLine() const;
};

// Judges every received line against the pending command of the session. The generic part is
// here: the echo rule and the progress detail. What a reply does to a particular command lives
// in rows keyed by the exact command name: each link registers its own (the serial link its
// escape, probe, AT+ENTM and AT+Z) and the configuration rows are added by installConfigRows(),
// so that both links share them.
class ReplyParser
{
public:
    using Row = std::function<void(ReplyContext &)>;

    // The serial link moves the progress dialog on answers ("+OK=") only, and an error reply is
    // refused; over UDP every datagram of a read moves it and answers the pending query.
    enum class Dialect { Serial, Udp };

    ReplyParser(ModuleSession &session, ReplyOutcomes &outcomes, Dialect dialect = Dialect::Serial);

    // Handles replies while a command named exactly `commandName` is pending; replaces a row
    // already registered under that name.
    void addRow(const QString &commandName, Row row);
    bool hasRow(const QString &commandName) const;
    // The row registered under `commandName` (empty when none), so that a link can wrap it.
    Row row(const QString &commandName) const { return m_rows.value(commandName); }

    // Returns the text to show in the terminal for this line (empty: show nothing).
    QString parse(const QString &line);
    // What the terminal shows of a line that answers none of the pending command.
    QString displayOf(const QString &line) const;
    void setBareOkAnswers(bool bareOk) { m_bareOkAnswers = bareOk; }

private:
    void showProgress(const ReplyContext &reply);

    ModuleSession &m_session;
    ReplyOutcomes &m_outcomes;
    Dialect m_dialect;
    bool m_bareOkAnswers = false;
    QHash<QString, Row> m_rows;
};

} // namespace zel
