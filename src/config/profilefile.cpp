#include "profilefile.h"

#include "common/logging.h"
#include "common/wholefile.h"
#include "profileformat.h"
#include "profilelines.h"
#include "profiletext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace zel::ProfileFile {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(zel::ProfileFile)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

ProfileResult cannotRead(const QString &path, const QString &reason)
{
    return { Texts::tr("Cannot read %1: %2").arg(shown(path), reason) };
}

ProfileResult cannotWrite(const QString &path, const QString &reason)
{
    return { Texts::tr("Cannot write %1: %2").arg(shown(path), reason) };
}

// The bytes of the profile at `path`; nullopt (with `failure` set) when it cannot be read.
std::optional<QByteArray> readBytes(const QString &path, ProfileResult &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = cannotRead(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = cannotRead(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// A file with a line its INI reader would misread is neither loaded nor saved over: either
// would lose the keys under that line without a word.
ProfileResult refusedLines(bool saving, const QString &path, const ProfileLines::Check &lines)
{
    return { (saving
            ? Texts::tr("The profile was not saved: %1 of %2. Correct that line and try again.")
            : Texts::tr("The profile was not loaded: %1 of %2. Correct that line and try again."))
                 .arg(lines.problem(), shown(path)) };
}

} // namespace

ProfileResult saveBytes(
    const ModuleConfig &config, const QByteArray &existing, const QString &path, QByteArray &bytes)
{
    const QStringList unwritable = ProfileFormat::keysThatCannotBeWritten(config);
    if (!unwritable.isEmpty()) {
        return { Texts::tr("The profile was not saved: a line break in %1 would break the file. "
                           "Remove it and save again.")
                     .arg(unwritable.join(QLatin1String(", "))) };
    }
    const QString text = ProfileText::decode(existing);
    if (const ProfileLines::Check lines = ProfileLines::check(text); !lines.ok())
        return refusedLines(true, path, lines);
    bytes = ProfileText::encode(ProfileFormat::write(config, text));
    // The INI reader takes some layouts of its own output otherwise than it wrote them (comments
    // at the top and above a section, blank lines among them), and a text can change code page
    // once it is saved: the bytes saved are those a save over them gives again, so that saving
    // twice never changes a file.
    constexpr int MaxRounds = 4;
    for (int round = 0; round < MaxRounds; ++round) {
        QByteArray again
            = ProfileText::encode(ProfileFormat::write(config, ProfileText::decode(bytes)));
        if (again == bytes)
            break;
        bytes = std::move(again);
    }
    return {};
}

ProfileResult loadBytes(ModuleConfig &config, const QByteArray &bytes, const QString &path)
{
    const QString text = ProfileText::decode(bytes);
    if (const ProfileLines::Check lines = ProfileLines::check(text); !lines.ok())
        return refusedLines(false, path, lines);
    ProfileFormat::read(text, config);
    return {};
}

ProfileResult save(const ModuleConfig &config, const QString &path)
{
    // The file saved over keeps the keys this save does not write. A folder by that name is
    // refused by the write, with its own reason.
    QByteArray existing;
    if (const QFileInfo info(path); info.exists() && !info.isDir()) {
        ProfileResult failure;
        const std::optional<QByteArray> old = readBytes(path, failure);
        if (!old)
            return failure;
        existing = *old;
    }
    QByteArray bytes;
    if (ProfileResult refused = saveBytes(config, existing, path, bytes); !refused.ok())
        return refused;
    if (const QString reason = WriteWholeFile(path, bytes, OwnerOnly); !reason.isEmpty())
        return cannotWrite(path, reason);
    qCDebug(lcConfig) << "profile saved:" << path << bytes.size() << "bytes";
    return {};
}

ProfileResult load(ModuleConfig &config, const QString &path)
{
    ProfileResult failure;
    const std::optional<QByteArray> bytes = readBytes(path, failure);
    if (!bytes)
        return failure;
    ProfileResult result = loadBytes(config, *bytes, path);
    if (result.ok())
        qCDebug(lcConfig) << "profile loaded:" << path;
    return result;
}

} // namespace zel::ProfileFile
