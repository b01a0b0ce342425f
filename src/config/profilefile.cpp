#include "profilefile.h"

#include "common/logging.h"
#include "common/wholefile.h"
#include "profileformat.h"
#include "profiletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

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

// The text of the profile at `path`, decoded; nullopt (with `failure` set) when it cannot be read.
std::optional<QString> readText(const QString &path, ProfileResult &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = cannotRead(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = cannotRead(path, file.errorString());
        return std::nullopt;
    }
    return ProfileText::decode(bytes);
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
    // The file saved over keeps the keys this save does not write. A folder by that name is
    // refused by the write, with its own reason.
    QString existing;
    if (const QFileInfo info(path); info.exists() && !info.isDir()) {
        ProfileResult failure;
        const std::optional<QString> text = readText(path, failure);
        if (!text)
            return failure;
        existing = *text;
    }
    const QByteArray bytes = ProfileText::encode(ProfileFormat::write(config, existing));
    if (const QString reason = WriteWholeFile(path, bytes, OwnerOnly); !reason.isEmpty())
        return cannotWrite(path, reason);
    qCDebug(lcConfig) << "profile saved:" << path << bytes.size() << "bytes";
    return {};
}

ProfileResult load(ModuleConfig &config, const QString &path)
{
    ProfileResult failure;
    const std::optional<QString> text = readText(path, failure);
    if (!text)
        return failure;
    ProfileFormat::read(*text, config);
    qCDebug(lcConfig) << "profile loaded:" << path;
    return {};
}

} // namespace zel::ProfileFile
