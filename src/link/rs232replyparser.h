#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace zel {

class Rs232Link;

// One received serial line as the reply rows see it.
struct ReplyContext
{
    Rs232Link &link;
    // The line with every CR and LF removed.
    const QString &line;
    // The line upper-cased, for the tests that ignore case.
    const QString upper;
    // What the terminal shows; a row blanks it for replies that are not to be echoed.
    QString display;
};

// Judges every received serial line against the pending command (ParseRS232Reply). The
// generic part is here: the echo rule, the progress detail and the time-out restart. What a
// reply does to a particular command lives in rows keyed by the exact command name; the link
// registers its own (escape, probe, AT+ENTM, AT+Z) and the configuration layer adds the rest
// with addRow(), building on the outcomes Rs232Link offers (AcceptReply, handleErrorReply,
// nextReadStep), so that no timing rule has to be repeated outside the link.
class Rs232ReplyParser
{
public:
    using Row = std::function<void(ReplyContext &)>;

    explicit Rs232ReplyParser(Rs232Link &link);

    // Handles replies while a command named exactly `commandName` is pending; replaces a row
    // already registered under that name.
    void addRow(const QString &commandName, Row row);
    bool hasRow(const QString &commandName) const;

    // In service mode replies are echoed to the terminal during a sequence as well.
    void setServiceMode(bool on) { m_serviceMode = on; }
    bool serviceMode() const { return m_serviceMode; }

    // Returns the text to show in the terminal for this line (empty: show nothing).
    QString parse(const QString &line);

private:
    void showProgress(const QString &line, const QString &upper);

    Rs232Link &m_link;
    QHash<QString, Row> m_rows;
    bool m_serviceMode = false;
};

} // namespace zel
