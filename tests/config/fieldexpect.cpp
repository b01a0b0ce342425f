/*
 * Lets table rows read and set a ModuleConfig through short texts. Both public functions send each
 * text through parseFieldText() and look at its problem before they touch the configuration. A bad
 * text does not end the run: the problems are collected and joined with "; ", so one test run
 * shows them all.
 */
#include "fieldexpect.h"

using namespace zel;

namespace {

// One expectation or preset taken apart: "enabled:edWSMAC=0" -> aspect "enabled", the field,
// the value "0". A text that names no field, an unknown aspect or a missing "=" is described in
// `problem`, so that a misspelt table row fails its test instead of checking nothing.
struct FieldText
{
    QString aspect;
    QString name;
    // Stays at Count, which is no real field, whenever `problem` is set; use it only after
    // checking that.
    Field field = Field::Count;
    QString value;
    QString problem;
};

FieldText parseFieldText(const QString &text)
{
    FieldText parsed;
    // The first "=" splits, so a value may hold more of them: "edAPpass=a=b" gives the value
    // "a=b".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        parsed.problem = QStringLiteral("\"%1\": no \"=\"").arg(text);
        return parsed;
    }
    parsed.name = text.left(equals);
    parsed.value = text.mid(equals + 1);
    // Searched in the name only, so the colons of a MAC address in the value do no harm.
    if (const qsizetype colon = parsed.name.indexOf(u':'); colon >= 0) {
        parsed.aspect = parsed.name.left(colon);
        parsed.name = parsed.name.mid(colon + 1);
    }
    // The empty entry stands for a text without a colon, which means the field's text().
    static const QStringList aspects { QString(), "index", "entries", "enabled" };
    const auto field = ModuleConfig::fieldForObjectName(parsed.name);
    if (!aspects.contains(parsed.aspect))
        parsed.problem = QStringLiteral("\"%1\": unknown aspect \"%2\"").arg(text, parsed.aspect);
    else if (!field)
        parsed.problem = QStringLiteral("\"%1\": no field \"%2\"").arg(text, parsed.name);
    else
        parsed.field = *field;
    return parsed;
}

QString actualValue(const ModuleConfig &config, const QString &aspect, Field field)
{
    if (aspect == QLatin1String("index"))
        return QString::number(config.choiceIndex(field));
    if (aspect == QLatin1String("entries"))
        return config.entries(field).join(u'|');
    if (aspect == QLatin1String("enabled"))
        return config.isEnabled(field) ? QStringLiteral("1") : QStringLiteral("0");
    // An unknown aspect would end up here and be read as text, so callers must have
    // parseFieldText() reject it first.
    return config.text(field);
}

} // namespace

QString checkFields(const ModuleConfig &config, const QStringList &expectations)
{
    QStringList problems;
    for (const QString &expectation : expectations) {
        const FieldText e = parseFieldText(expectation);
        if (!e.problem.isEmpty()) {
            problems << e.problem;
            continue;
        }
        const QString actual = actualValue(config, e.aspect, e.field);
        if (actual != e.value)
            problems << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(e.name, actual, e.value);
    }
    return problems.join(QLatin1String("; "));
}

// Texts are applied in order, and those before or after a bad one still take effect.
QString presetFields(ModuleConfig &config, const QStringList &presets)
{
    QStringList problems;
    for (const QString &preset : presets) {
        const FieldText p = parseFieldText(preset);
        if (!p.problem.isEmpty())
            problems << p.problem;
        else if (p.aspect == QLatin1String("enabled"))
            config.setEnabled(p.field, p.value == QLatin1String("1"));
        else if (p.aspect.isEmpty())
            config.setText(p.field, p.value);
        else
            problems
                << QStringLiteral("\"%1\": only texts and enable states can be set").arg(preset);
    }
    return problems.join(QLatin1String("; "));
}
