#include "fieldexpect.h"

using namespace zel;

namespace {

Field fieldNamed(const QString &name)
{
    const auto field = ModuleConfig::fieldForObjectName(name);
    Q_ASSERT_X(field, "fieldexpect", qPrintable(name));
    return *field;
}

QString actualValue(const ModuleConfig &config, const QString &aspect, Field field)
{
    if (aspect == QLatin1String("index"))
        return QString::number(config.choiceIndex(field));
    if (aspect == QLatin1String("entries"))
        return config.entries(field).join(u'|');
    if (aspect == QLatin1String("enabled"))
        return config.isEnabled(field) ? QStringLiteral("1") : QStringLiteral("0");
    return config.text(field);
}

} // namespace

QString checkFields(const ModuleConfig &config, const QStringList &expectations)
{
    QStringList problems;
    for (const QString &expectation : expectations) {
        const qsizetype equals = expectation.indexOf(u'=');
        QString key = expectation.left(equals);
        const QString expected = expectation.mid(equals + 1);
        QString aspect;
        if (const qsizetype colon = key.indexOf(u':'); colon >= 0) {
            aspect = key.left(colon);
            key = key.mid(colon + 1);
        }
        const QString actual = actualValue(config, aspect, fieldNamed(key));
        if (actual != expected)
            problems << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(key, actual, expected);
    }
    return problems.join(QLatin1String("; "));
}

void presetFields(ModuleConfig &config, const QStringList &presets)
{
    for (const QString &preset : presets) {
        const qsizetype equals = preset.indexOf(u'=');
        config.setText(fieldNamed(preset.left(equals)), preset.mid(equals + 1));
    }
}
