/*
 * Holds the login entries as "name^verifier" strings and splits them anew on each query, so there
 * is no second copy of names to keep in step. entryName() and verifierPart() are the two halves of
 * that split. Reading and writing a users file work on lists the caller passes and leave the table
 * alone until setEntries() is called.
 */
#include "tcpusertable.h"

#include "common/fetch.h"
#include "common/wholefile.h"

#include <QFile>

namespace zel {

namespace {

// The first "^" splits the entry, so a later one stays in the verifier; without any the verifier
// is empty.
QString verifierPart(const QString &entry)
{
    const qsizetype at = entry.indexOf(u'^');
    return at < 0 ? QString() : trimSpaces(QStringView(entry).sliced(at + 1));
}

} // namespace

QString TcpUserTable::entryName(const QString &entry)
{
    // Without a "^", indexOf() gives -1 and left(-1) is the whole view, so the entry is all name.
    return trimSpaces(QStringView(entry).left(entry.indexOf(u'^')));
}

bool TcpUserTable::isValidName(const QString &name)
{
    if (name.isEmpty() || name != trimSpaces(name))
        return false;
    for (const QChar c : name) {
        // A "^" would end the name early in an entry, and a quote would break the quoted fields of
        // the users list.
        if (c == u'^' || c == u'"' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QStringList TcpUserTable::names() const
{
    QStringList list;
    for (const QString &entry : m_entries)
        list << entryName(entry);
    return list;
}

QStringList TcpUserTable::verifiersOf(const QString &name) const
{
    QStringList verifiers;
    for (const QString &entry : m_entries) {
        if (entryName(entry) == name)
            verifiers << verifierPart(entry);
    }
    return verifiers;
}

QString TcpUserTable::anyVerifier() const
{
    for (const QString &entry : m_entries) {
        const QString verifier = verifierPart(entry);
        if (looksLikeVerifier(verifier))
            return verifier;
    }
    return {};
}

void TcpUserTable::setUser(const QString &name, const QString &verifier)
{
    const QString entry = name + u'^' + verifier;
    bool replaced = false;
    // Duplicates are all replaced: a login tries every verifier of a name, so one left behind
    // would keep the old password working.
    for (QString &existing : m_entries) {
        if (entryName(existing) == name) {
            existing = entry;
            replaced = true;
        }
    }
    if (!replaced)
        m_entries << entry;
}

bool TcpUserTable::readFile(const QString &path, QStringList *entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    // Cleared once the file is open, so a failed open leaves the caller's list as it was.
    entries->clear();
    QStringList bad;
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Counted before blank and comment lines are skipped, so the numbers reported are those of
        // the file.
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (isValidName(entryName(line)) && looksLikeVerifier(verifierPart(line)))
            *entries << entryName(line) + u'^' + verifierPart(line);
        else
            bad << QString::number(lineNumber);
    }
    error->clear();
    // The result is still true here: the good entries were read, and the caller has to look at the
    // error text to learn of the bad ones.
    if (!bad.isEmpty())
        *error = u"not a name and a password verifier on line "_qs + bad.join(u", ");
    return true;
}

bool TcpUserTable::writeFile(const QString &path, const QStringList &entries, QString *error)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + '\n';
    // Verifiers are not passwords, but they are what an offline guesser would start from.
    *error = WriteWholeFile(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return error->isEmpty();
}

} // namespace zel
