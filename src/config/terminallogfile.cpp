/*
 * Writes terminal lines to disk, either continuously as the log grows or as a one-off save of a
 * given list. Both paths pass each entry through a secret filter and then format it with the date.
 * The filter remembers whether the last sent line concerned a password, so entries must reach it
 * in log order. The continuous log works out its path anew for each line and reopens the file when
 * the day, source or folder has changed.
 */
#include "terminallogfile.h"

#include "components/serialtrace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace zel {

namespace {

// Time and date on, hex off. Hex must stay off: the filter masks the text of an entry, not its
// bytes, and the hex view prints the bytes.
const TerminalText::Options FileLine { true, false, true };

QString legend()
{
    return QStringLiteral("# \u2192 sent, \u2190 received, \u00b7 added by the program (end "
                          "markers, notes), ! warning; passwords are left out\n");
}

// The device's own name, without folders and without characters a file name should not hold.
QString sourceName(const QString &source)
{
    QString name = source.trimmed();
    // Keeps what follows the last slash or backslash: "/dev/ttyUSB0" gives "ttyUSB0". A name
    // ending in a separator becomes empty and falls back to "terminal".
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("terminal") : name;
}

// Takes the entry by value, so masking changes the copy and the log on screen keeps its text.
QString written(TerminalEntry entry, SecretFilter &secrets)
{
    entry.text = secrets.text(entry);
    return TerminalText::line(entry, FileLine) + QLatin1Char('\n');
}

} // namespace

QString SecretFilter::masked(const QString &line)
{
    // Keeps the command up to and including the first equals sign; a line without one is replaced
    // entirely, as there is no telling which part is the password.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const QString kept = equals < 0 ? QString() : line.left(equals + 1);
    return kept + QLatin1String(LeftOut);
}

QString SecretFilter::text(const TerminalEntry &entry)
{
    switch (entry.kind) {
    case TerminalEntry::Kind::Sent:
        // Every sent line sets this anew, so the next harmless command ends the hiding. Notes and
        // separators in between leave it alone.
        m_replyDue = SerialTrace::carriesSecret(entry.text);
        return SerialTrace::hasSecretArgument(entry.text) ? masked(entry.text) : entry.text;
    case TerminalEntry::Kind::Received:
        if (m_replyDue || SerialTrace::hasSecretArgument(entry.text))
            return masked(entry.text);
        return entry.text;
    default:
        return entry.text;
    }
}

TerminalLogFile::TerminalLogFile(TerminalLog &log, QString prefix, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_prefix(std::move(prefix))
    , m_folder(defaultFolder())
{
    connect(&m_log, &TerminalLog::appended, this, &TerminalLogFile::write);
    connect(&m_log, &TerminalLog::sourceChanged, this, [this] { emit pathChanged(path()); });
}

TerminalLogFile::~TerminalLogFile() = default;

QString TerminalLogFile::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("zelwifi-config/logs"));
}

void TerminalLogFile::setFolder(const QString &folder)
{
    m_folder = folder;
    // The next line written opens the file in the new folder.
    m_file.close();
    emit pathChanged(path());
}

void TerminalLogFile::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        m_file.close();
    // Forgets an earlier failure, so switching the log off and on tries the same file again.
    m_failedPath.clear();
}

QString TerminalLogFile::fileName(const QDate &date, const QString &prefix, const QString &source)
{
    const QString name = sourceName(source);
    return date.toString(Qt::ISODate) + QLatin1Char('_')
        + (prefix.isEmpty() ? name : prefix + QLatin1Char('-') + name) + QLatin1String(".log");
}

QString TerminalLogFile::path() const
{
    // The date comes from the log's clock, so the first line after midnight starts a new file.
    return QDir(m_folder).filePath(fileName(m_log.now().date(), m_prefix, m_log.source()));
}

bool TerminalLogFile::openFor(const QString &path)
{
    if (m_file.isOpen() && m_file.fileName() == path)
        return true;
    m_file.close();
    // A path that failed is not tried again for each line, which would repeat the message each
    // time.
    if (path == m_failedPath)
        return false;
    m_file.setFileName(path);
    // Must be asked before opening, because opening creates the file and the legend belongs just
    // at the top of a new one.
    const bool fresh = !QFileInfo::exists(path);
    if (!QDir().mkpath(m_folder) || !m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_failedPath = path;
        emit failed(tr("The log file %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(path), m_file.errorString()));
        return false;
    }
    if (fresh)
        m_file.write(legend().toUtf8());
    return true;
}

void TerminalLogFile::write(const TerminalEntry &entry)
{
    // The filter follows every line, written or not, so that it knows which answers to hide
    // when the file is switched on between a query and its answer.
    const QString line = written(entry, m_secrets);
    if (!m_enabled || !openFor(path()))
        return;
    // Flushed line by line, so a write error shows at once and the file is current while the
    // program runs.
    if (m_file.write(line.toUtf8()) < 0 || !m_file.flush()) {
        m_failedPath = m_file.fileName();
        // The error text is read before the file is closed, since closing clears it.
        emit failed(tr("The log file %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(m_failedPath), m_file.errorString()));
        m_file.close();
    }
}

QString saveTerminalLog(
    const QString &path, const QString &source, const std::deque<TerminalEntry> &entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString text = QStringLiteral("# ZEL-WIFI Config terminal log%1, saved %2\n")
                       .arg(source.isEmpty() ? QString() : QStringLiteral(" of ") + source,
                           QDateTime::currentDateTime().toString(Qt::ISODate))
        + legend();
    // A filter of its own, so saving does not disturb the reply state of the continuous log.
    SecretFilter secrets;
    for (const TerminalEntry &entry : entries)
        text += written(entry, secrets);
    file.write(text.toUtf8());
    // An earlier failed write also makes the commit fail, so the result of write() needs no check
    // of its own; an existing file is then left as it was.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace zel
