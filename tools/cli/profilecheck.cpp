#include "profilecheck.h"

#include "config/configcore.h"
#include "config/configdifferences.h"
#include "config/moduleconfig.h"
#include "config/profilebackup.h"
#include "config/profileformat.h"
#include "config/profiletext.h"
#include "config/writeplan.h"
#include "core/appcore.h"

#include <QFile>

namespace zel::cli {

namespace {

Outcome fails(const QString &path, const QString &why)
{
    return Outcome::failed(ExitStatus::Usage, QStringLiteral("%1: %2").arg(path, why));
}

// The profile's name of a field, or the label the window shows beside it.
QString nameOf(Field field)
{
    for (const ProfileKey &key : ProfileFormat::keys()) {
        if (key.field == field && key.role != ProfileKeyRole::WrittenOnly)
            return ConfigDifferences::keyName(QLatin1String(key.section), QLatin1String(key.key));
    }
    return ModuleConfig::info(field).label.trimmed();
}

bool same(const ProfileKey &key, const QString &loaded, const QString &written)
{
    const bool choice = ModuleConfig::info(key.field).kind == FieldKind::Choice;
    return loaded.compare(written, choice ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

} // namespace

ProfileCheck::ProfileCheck(AppCore &core, QString path)
    : m_core(core)
    , m_path(std::move(path))
{ }

Outcome ProfileCheck::readFile()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fails(m_path, file.errorString());
    m_text = ProfileText::decode(file.readAll());
    if (ProfileFormat::valuesIn(m_text).isEmpty())
        return fails(m_path, QStringLiteral("not a profile: it has no STA, AP or COMMON keys"));
    return Outcome::done();
}

Outcome ProfileCheck::load()
{
    const ProfileResult loaded = m_core.profiles().LoadProfile(m_path);
    if (!loaded.ok())
        return Outcome::failed(ExitStatus::Usage, loaded.error);
    if (const QString lost = valuesNotTaken(); !lost.isEmpty())
        return fails(m_path, lost);
    return Outcome::done();
}

QString ProfileCheck::valuesNotTaken() const
{
    const ModuleConfig &config = m_core.config();
    for (const auto &[key, written] : ProfileFormat::valuesIn(m_text)) {
        if (key.role == ProfileKeyRole::WrittenOnly || key.role == ProfileKeyRole::IpMode)
            continue;
        const std::optional<QString> loaded = ProfileFormat::valueOf(key, config);
        if (!loaded || same(key, *loaded, written))
            continue;
        const QString name
            = ConfigDifferences::keyName(QLatin1String(key.section), QLatin1String(key.key));
        const QStringList entries = config.entries(key.field);
        return QStringLiteral("%1=%2 is not a value the module takes (%3)")
            .arg(name, written,
                entries.isEmpty() ? QStringLiteral("rejected")
                                  : QStringLiteral("one of ") + entries.join(QLatin1String(", ")));
    }
    return QString();
}

Outcome ProfileCheck::check(const WritePlan &plan) const
{
    if (plan.ok())
        return Outcome::done();
    if (plan.problems.isEmpty())
        return fails(m_path, plan.buildWarning.simplified());
    const FieldProblem &first = plan.problems.first();
    const QString more = plan.problems.size() > 1
        ? QStringLiteral(" (and %1 more)").arg(plan.problems.size() - 1)
        : QString();
    return fails(m_path, QStringLiteral("%1: %2%3").arg(nameOf(first.field), first.reason, more));
}

} // namespace zel::cli
