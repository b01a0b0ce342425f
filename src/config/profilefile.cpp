#include "profilefile.h"

#include "common/logging.h"
#include "common/wholefile.h"
#include "profileformat.h"
#include "profiletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zel::ProfileFile {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

ProfileResult cannotRead(const QString &path, const QString &reason)
{
    return { QStringLiteral("Cannot read %1: %2").arg(shown(path), reason) };
}

ProfileResult cannotWrite(const QString &path, const QString &reason)
{
    return { QStringLiteral("Cannot write %1: %2").arg(shown(path), reason) };
}

// The text of the file being saved over: empty for a new file.
bool readExisting(const QString &path, QString &text, ProfileResult &failure)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return true; // a directory is refused by the save itself, with its own reason
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = cannotRead(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = cannotRead(path, file.errorString());
        return false;
    }
    text = ProfileText::decode(bytes);
    return true;
}

} // namespace

ProfileResult save(const ModuleConfig &config, const QString &path)
{
    const QStringList unwritable = ProfileFormat::keysThatCannotBeWritten(config);
    if (!unwritable.isEmpty()) {
        return { QStringLiteral("The profile was not saved: a line break in %1 would break the "
                                "file. Remove it and save again.")
                     .arg(unwritable.join(QLatin1String(", "))) };
    }
    QString existing;
    ProfileResult failure;
    if (!readExisting(path, existing, failure))
        return failure;
    const QByteArray bytes = ProfileText::encode(ProfileFormat::write(config, existing));
    if (const QString reason = WriteWholeFile(path, bytes, OwnerOnly); !reason.isEmpty())
        return cannotWrite(path, reason);
    qCDebug(lcConfig) << "profile saved:" << path << bytes.size() << "bytes";
    return {};
}

ProfileResult load(ModuleConfig &config, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return cannotRead(path, file.errorString());
    ProfileFormat::read(ProfileText::decode(bytes), config);
    qCDebug(lcConfig) << "profile loaded:" << path;
    return {};
}

} // namespace zel::ProfileFile
