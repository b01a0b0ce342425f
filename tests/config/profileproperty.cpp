#include "profileproperty.h"

#include "config/moduleconfig.h"
#include "config/profilefile.h"
#include "config/profileformat.h"
#include "memorysettings.h"

using namespace zel;

QStringList profileFields(const ModuleConfig &config)
{
    QStringList fields;
    for (const ProfileKey &key : ProfileFormat::keys())
        fields << ModuleConfig::objectName(key.field) + u'=' + config.text(key.field);
    return fields;
}

namespace {

const QString Path = QStringLiteral("fuzzed.ini");

QString differences(const QStringList &first, const QStringList &second)
{
    QStringList out;
    for (qsizetype i = 0; i < qMin(first.size(), second.size()); ++i) {
        if (first[i] != second[i])
            out << first[i] + QStringLiteral(" became ") + second[i];
    }
    return out.join(QLatin1String("; "));
}

} // namespace

QString profileRoundTripProblem(const QByteArray &file)
{
    test::MemorySettings settings;
    ModuleConfig first(settings);
    QByteArray saved;
    if (!ProfileFile::loadBytes(first, file, Path).ok()) {
        const ModuleConfig fresh(settings);
        if (ProfileFile::saveBytes(fresh, file, Path, saved).ok())
            return QStringLiteral("refused on load, but saved over");
        return {};
    }
    if (const ProfileResult result = ProfileFile::saveBytes(first, file, Path, saved); !result.ok())
        return QStringLiteral("loaded, but not saved over: ") + result.error;
    ModuleConfig second(settings);
    if (const ProfileResult result = ProfileFile::loadBytes(second, saved, Path); !result.ok())
        return QStringLiteral("its save is refused on load: ") + result.error;
    if (profileFields(first) != profileFields(second))
        return QStringLiteral("the save loads another record: ")
            + differences(profileFields(first), profileFields(second));
    QByteArray again;
    if (!ProfileFile::saveBytes(second, saved, Path, again).ok() || again != saved)
        return QStringLiteral("a second save gives other bytes:\n%1\n%2")
            .arg(QString::fromLatin1(saved.toPercentEncoding(" =[]")),
                QString::fromLatin1(again.toPercentEncoding(" =[]")));
    return {};
}
