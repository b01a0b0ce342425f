/*
 * Keeps a terminal's lines in a bounded queue and turns them into display text. Adding a line
 * first trims the queue if it has grown too long, then stamps the time, stores the entry and
 * announces it, so followers can mirror the queue from the signals alone. The formatting functions
 * hold no state: they build a line from one entry and the options, whether for the screen or a
 * file.
 */
#include "terminallog.h"

namespace zel {

namespace {

constexpr int SeparatorRule = 2;

} // namespace

bool TerminalEntry::isRefusal() const
{
    // Limited to received lines, so a sent line or a note that quotes the error text does not
    // count.
    return kind == Kind::Received && text.contains(QLatin1String("+ERR"), Qt::CaseInsensitive);
}

namespace TerminalText {

QString mark(TerminalEntry::Kind kind)
{
    switch (kind) {
    case TerminalEntry::Kind::Sent:
        return QStringLiteral("\u2192");
    case TerminalEntry::Kind::Received:
        return QStringLiteral("\u2190");
    case TerminalEntry::Kind::Added:
    case TerminalEntry::Kind::Note:
        return QStringLiteral("\u00b7");
    case TerminalEntry::Kind::Warning:
        return QStringLiteral("!");
    case TerminalEntry::Kind::Separator:
        // Leaves the switch for the return below, which gives the rule character.
        break;
    }
    return QStringLiteral("\u2500");
}

QString timeText(const QDateTime &time, bool withDate)
{
    return time.toString(
        withDate ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss.zzz"));
}

QString hexBytes(const QByteArray &bytes)
{
    // The separator goes between bytes, not after the last one: "AT" becomes "41 54".
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString line(const TerminalEntry &entry, const Options &options)
{
    if (!options.timestamps)
        return body(entry, options);
    return timeText(entry.time, options.date) + QLatin1Char(' ') + body(entry, options);
}

QString body(const TerminalEntry &entry, const Options &options)
{
    QString out;
    // A separator is a rule of its own, with its time in it unless every line shows one.
    if (entry.kind == TerminalEntry::Kind::Separator) {
        const QString rule(SeparatorRule, QChar(0x2500));
        // Left empty when line() already puts the time in front, otherwise it would appear twice.
        const QString time = options.timestamps
            ? QString()
            : entry.time.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ');
        return out + rule + QLatin1Char(' ') + time + entry.text + QLatin1Char(' ') + rule;
    }
    out += mark(entry.kind) + QLatin1Char(' ');
    if (!entry.origin.isEmpty())
        out += QLatin1Char('[') + entry.origin + QLatin1String("] ");
    // A line of the program's has no bytes: it is shown as text in the hex view too.
    const bool hex = options.hex && !entry.fromProgram();
    // Taken as a copy, so the newline replacement below does not alter the stored entry.
    QString text = hex ? hexBytes(entry.bytes) : entry.text;
    // One log line is one line on screen and in a file.
    text.replace(QLatin1Char('\n'), QChar(0x21b5));
    return out + text;
}

} // namespace TerminalText

TerminalLog::TerminalLog(QObject *parent)
    : QObject(parent)
{ }

TerminalLog::~TerminalLog() = default;

QDateTime TerminalLog::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void TerminalLog::add(
    TerminalEntry::Kind kind, const QString &text, const QByteArray &bytes, const QString &origin)
{
    // The check comes before the append, so the log can hold 401 lines. The next add then drops
    // 50, leaving 351, and ends with 352.
    if (m_entries.size() > size_t(MaxLines)) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + LinesDropped);
        // Sent after the removal and before the new line is stored, so a follower that drops its
        // first 50 lines here stays in step with the queue.
        emit trimmed(LinesDropped);
    }
    m_entries.push_back({ kind, now(), text, bytes, origin });
    // Passes a reference to the stored entry, which is valid just as long as that entry stays in
    // the queue; a slot that needs it later must copy it.
    emit appended(m_entries.back());
}

void TerminalLog::addSeparator(const QString &text)
{
    add(TerminalEntry::Kind::Separator, text);
}

void TerminalLog::clear()
{
    m_entries.clear();
    emit cleared();
}

void TerminalLog::setSource(const QString &source)
{
    // Setting the same source again sends no signal, so followers do not recompute their file name
    // for nothing.
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged(source);
}

} // namespace zel
