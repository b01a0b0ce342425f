/*
 * Holds the value and control state of each configuration field in one table indexed by Field, and
 * tells listeners about changes through signals. setText() hands choices, checks and radio pairs
 * to their typed setters, which compare first and then go through emitChanged(), so that setting
 * an equal value stays silent. User edits enter through userEdited(), which adds the dependent
 * handling: rebuilding encryption lists, enabling controls, filling addresses and storing
 * preferences. Code that sets values itself must call the list handlers where it needs them,
 * before it selects an entry of a rebuilt list.
 */
#include "moduleconfig.h"

#include "common/fetch.h"
#include "common/settingsaccess.h"
#include "scanresults.h"

namespace zel {

namespace {

// The controls of grSTAstaticIP, enabled exactly while rbSTAstaticIP is set (with cbxAutoFill).
constexpr Field StaticIpChildren[]
    = { Field::edIPadr, Field::edIPmask, Field::edGateway, Field::cbxAutoFill };
// The controls of pnlAutoFrame, enabled exactly while "Enable" is selected.
constexpr Field AutoFrameChildren[] = { Field::edUartTriggerTime, Field::edTriggerLength };

// Gives the first match, or -1, which the callers store directly as "nothing selected".
int indexIgnoringCase(const QStringList &entries, const QString &text)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

ModuleConfig::ModuleConfig(SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // Must come before the first value() call, which indexes this table by the enumerator without
    // a check of its own. The values below are written straight into the table, so construction
    // emits no change signals.
    m_values.resize(int(Field::Count));
    for (Field field : allFields()) {
        const FieldInfo &row = info(field);
        Value &v = value(field);
        v.entries = row.entries;
        v.index = row.initialIndex;
        // A display's first text is a caption ("signal level 0%"); the others are values.
        v.text = row.kind == FieldKind::Display ? tr(qUtf8Printable(row.initialText))
                                                : row.initialText;
        v.enabled = row.initiallyEnabled;
    }
    value(Field::cbxAutoFill).checked = m_settings.read(AppSettings::AutoFill);
    Value &shift = value(Field::cbxGmtShift);
    // Overrides the table's initial entry. A stored text that matches no entry leaves the list
    // without a selection.
    shift.index = indexIgnoringCase(shift.entries, m_settings.read(AppSettings::GmtShift));
}

ModuleConfig::~ModuleConfig() = default;

ModuleConfig::Value &ModuleConfig::value(Field field)
{
    return m_values[int(field)];
}

const ModuleConfig::Value &ModuleConfig::value(Field field) const
{
    return m_values[int(field)];
}

QString ModuleConfig::text(Field field) const
{
    const Value &v = value(field);
    switch (info(field).kind) {
    case FieldKind::Choice:
        // An index of -1 is a normal state, for example after setEntries(), and reads as an empty
        // text.
        return v.index >= 0 && v.index < v.entries.size() ? v.entries[v.index] : QString();
    case FieldKind::Text:
    case FieldKind::Display:
        return v.text;
    case FieldKind::Check:
        return v.checked ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::RadioPair:
        switch (v.radio) {
        case Radio::First:
            return QStringLiteral("dhcp");
        case Radio::Second:
            return QStringLiteral("static");
        case Radio::None:
            break;
        }
        return QString();
    }
    return QString();
}

void ModuleConfig::setText(Field field, const QString &text, const void *source)
{
    switch (info(field).kind) {
    case FieldKind::Choice:
        setChoiceIndex(field, indexIgnoringCase(value(field).entries, text), source);
        return;
    case FieldKind::Check:
        setChecked(field,
            text == QLatin1String("1")
                || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
            source);
        return;
    case FieldKind::RadioPair: {
        Radio state = Radio::None;
        // Only "static" selects the second button and only an empty text selects neither; other
        // texts count as DHCP.
        if (text.compare(QLatin1String("static"), Qt::CaseInsensitive) == 0)
            state = Radio::Second;
        else if (!text.isEmpty())
            state = Radio::First;
        setRadio(field, state, source);
        return;
    }
    case FieldKind::Text:
    case FieldKind::Display:
        break;
    }
    Value &v = value(field);
    // Compared exactly, unlike the choice entries: "lab" after "Lab" is a change and is signalled.
    if (v.text == text)
        return;
    v.text = text;
    emitChanged(field, source);
}

int ModuleConfig::choiceIndex(Field field) const
{
    return value(field).index;
}

void ModuleConfig::setChoiceIndex(Field field, int index, const void *source)
{
    Value &v = value(field);
    // Brought to -1 before the comparison, so a bad index clears an existing selection but emits
    // nothing when there was none.
    if (index < -1 || index >= v.entries.size())
        index = -1;
    if (v.index == index)
        return;
    v.index = index;
    emitChanged(field, source);
}

QStringList ModuleConfig::entries(Field field) const
{
    return value(field).entries;
}

ModuleConfig::Radio ModuleConfig::radio(Field field) const
{
    return value(field).radio;
}

void ModuleConfig::setRadio(Field field, Radio state, const void *source)
{
    Value &v = value(field);
    if (v.radio == state)
        return;
    v.radio = state;
    emitChanged(field, source);
    // Runs after fieldChanged(), so a directly connected listener still sees the old enable states
    // of the address controls during that signal.
    if (field == Field::rbSTADHCP)
        rbSTADHCPClick();
}

bool ModuleConfig::checked(Field field) const
{
    return value(field).checked;
}

void ModuleConfig::setChecked(Field field, bool checked, const void *source)
{
    Value &v = value(field);
    if (v.checked == checked)
        return;
    v.checked = checked;
    emitChanged(field, source);
}

bool ModuleConfig::isEnabled(Field field) const
{
    return value(field).enabled;
}

void ModuleConfig::setEnabled(Field field, bool enabled)
{
    Value &v = value(field);
    if (v.enabled == enabled)
        return;
    v.enabled = enabled;
    emit enabledChanged(field);
}

bool ModuleConfig::hasWarning(Field field) const
{
    return value(field).warning;
}

void ModuleConfig::setWarning(Field field, bool warning)
{
    Value &v = value(field);
    if (v.warning == warning)
        return;
    v.warning = warning;
    emit warningChanged(field);
}

void ModuleConfig::emitChanged(Field field, const void *source)
{
    // The change handlers of the text fields restore the normal background.
    setWarning(field, false);
    // A listener may set another field while the signal runs, which enters here again with its own
    // source. Saving the outer source and putting it back keeps changeSource() right for the
    // listeners still to be called for the first change.
    const void *outer = m_changeSource;
    m_changeSource = source;
    emit fieldChanged(field);
    m_changeSource = outer;
}

// Drops the selection even if the new list holds the same entry, since an index is only meaningful
// for the list it was made for. Both list and index are in place before the first signal, so a
// listener never reads an old index against new entries. fieldChanged() follows only if a
// selection was lost.
void ModuleConfig::setEntries(Field field, const QStringList &entries)
{
    Value &v = value(field);
    const bool hadSelection = v.index != -1;
    v.entries = entries;
    v.index = -1;
    emit entriesChanged(field);
    if (hadSelection)
        emitChanged(field, nullptr);
}

// For an authentication outside these four, or none at all, the present list and its selection
// stay. Otherwise the selection is lost, so a caller with an encryption to set must do it
// afterwards.
void ModuleConfig::cbxAuthChange()
{
    const QString auth = text(Field::cbxAuth);
    if (auth == QLatin1String("OPEN") || auth == QLatin1String("SHARED"))
        setEntries(Field::cbxEncrypt,
            { QStringLiteral("NONE"), QStringLiteral("WEP-H"), QStringLiteral("WEP-A") });
    else if (auth == QLatin1String("WPAPSK") || auth == QLatin1String("WPA2PSK"))
        setEntries(Field::cbxEncrypt, { QStringLiteral("TKIP"), QStringLiteral("AES") });
}

void ModuleConfig::cbxAPauthChange()
{
    const QString auth = text(Field::cbxAPauth);
    if (auth == QLatin1String("OPEN"))
        setEntries(Field::cbxAPencrypt, { QStringLiteral("NONE") });
    else if (auth == QLatin1String("WPA2PSK"))
        setEntries(Field::cbxAPencrypt, { QStringLiteral("AES") });
}

void ModuleConfig::rbSTADHCPClick()
{
    // An unset pair counts as not static, so it disables the address controls just as DHCP does.
    const bool isStatic = radio(Field::rbSTADHCP) == Radio::Second;
    for (Field child : StaticIpChildren)
        setEnabled(child, isStatic);
}

void ModuleConfig::cbxUartAutoFrameChange()
{
    const QString mode = text(Field::cbxUartAutoFrame);
    for (Field child : AutoFrameChildren)
        setEnabled(child, mode == QLatin1String("Enable"));
    // Not simply the opposite of the loop above: with no mode selected, neither group is enabled.
    setEnabled(Field::cbxUartTimeBetwBytes, mode == QLatin1String("Disable"));
}

void ModuleConfig::userEdited(Field field)
{
    // What the user chose is no longer a leftover of another module.
    setReadGap(field, std::nullopt);
    switch (field) {
    case Field::edIPadr:
        // Auto fill follows the user's edits of the address only: moving through it with Tab
        // or the arrow keys must leave a gateway and DNS typed by hand alone.
        edIPadrKeyUp();
        break;
    case Field::cbxAuth:
        cbxAuthChange();
        break;
    case Field::cbxAPauth:
        cbxAPauthChange();
        break;
    case Field::cbxUartAutoFrame:
        cbxUartAutoFrameChange();
        break;
    case Field::cbxAutoFill:
        cbxAutoFillClick(checked(Field::cbxAutoFill));
        break;
    case Field::cbxGmtShift:
        // Stored as text, not as an index; the constructor looks it up again among the entries.
        m_settings.write(AppSettings::GmtShift, text(Field::cbxGmtShift));
        break;
    default:
        break;
    }
}

void ModuleConfig::BitBtn4Click()
{
    setEnabled(Field::edWSMAC, true);
}

void ModuleConfig::cbxAutoFillClick(bool isChecked)
{
    // When the call comes from userEdited() the box already has this state, so nothing is emitted
    // a second time. The setting is written in either case.
    setChecked(Field::cbxAutoFill, isChecked);
    m_settings.write(AppSettings::AutoFill, isChecked);
}

void ModuleConfig::edIPadrKeyUp()
{
    if (!checked(Field::cbxAutoFill))
        return;
    const AutoFill filled = autoFillFrom(text(Field::edIPadr));
    // No source is passed, so that binders do not take these changes for their own echo and do
    // show the filled values.
    setText(Field::edIPmask, filled.mask);
    setText(Field::edGateway, filled.gateway);
    setText(Field::edDNSserver, filled.dns);
}

bool ModuleConfig::ipAddressKeyAllowed(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == QChar(8) || key == u'.';
}

ModuleConfig::AutoFill ModuleConfig::autoFillFrom(const QString &address)
{
    const QString prefix = apPrefixFrom(address);
    return { QLatin1String(AutoFillMask), prefix, prefix };
}

// The first three parts of the address, each followed by "." (192.168.1.20 gives 192.168.1.),
// so that only the host part is left to type. A missing third part adds no dot of its own: a
// lone 10 gives 10..
QString ModuleConfig::apPrefixFrom(const QString &address)
{
    QString rest = address;
    const QString first = Fetch(rest, u".");
    const QString second = Fetch(rest, u".");
    const QString third = Fetch(rest, u".");
    QString prefix = first + QLatin1Char('.') + second + QLatin1Char('.');
    if (!third.isEmpty())
        prefix += third + QLatin1Char('.');
    return prefix;
}

// Splits the security text at "/", reduces both halves to names the lists know, and then sets them
// in dependent order. "WPA2PSK/AES" becomes WPA2PSK and AES.
void ModuleConfig::takeScannedNetwork(const ScanRow &row)
{
    for (Field chosen : { Field::edSSID, Field::cbxAuth, Field::cbxEncrypt })
        setReadGap(chosen, std::nullopt);
    setText(Field::edSSID, row.ssid);
    QString encryption = row.security;
    QString auth = Fetch(encryption, u"/");
    const QString authUpper = auth.toUpper();
    // The order of the tests decides for mixed networks: a text naming both WPAPSK and WPA2PSK
    // becomes WPA2PSK. In the same way AES wins over TKIP below.
    if (authUpper.contains(QLatin1String("WPA2PSK")))
        auth = QStringLiteral("WPA2PSK");
    else if (authUpper.contains(QLatin1String("WPAPSK")))
        auth = QStringLiteral("WPAPSK");
    const QString encryptionUpper = encryption.toUpper();
    if (encryptionUpper.contains(QLatin1String("AES")))
        encryption = QStringLiteral("AES");
    else if (encryptionUpper.contains(QLatin1String("TKIP")))
        encryption = QStringLiteral("TKIP");
    setText(Field::cbxAuth, auth);
    // Has to stand between the two: it rebuilds the encryption list for the new authentication and
    // clears the selection, so an encryption set earlier would be lost. setText() does not run
    // this handler itself.
    cbxAuthChange();
    setText(Field::cbxEncrypt, encryption);
}

void ModuleConfig::setSignalLevel(const QString &levelText)
{
    setText(Field::lbSignal, tr("signal level %1 %").arg(levelText));
    bool ok = false;
    const int level = levelText.toInt(&ok);
    // The label shows the level as received, while the bar takes a number within 0 to 100: "130"
    // gives 100, and a text that is no number gives 0.
    setText(Field::pbarSignal, QString::number(ok ? qBound(0, level, 100) : 0));
}

int ModuleConfig::signalLevel() const
{
    return text(Field::pbarSignal).toInt();
}

QStringList ModuleConfig::labelsForCommand(const QString &command)
{
    QStringList labels;
    for (Field field : allFields()) {
        const FieldInfo &field_ = info(field);
        QString label = tr(qUtf8Printable(field_.label)).trimmed();
        // Trailing colons belong to the form's layout and would look wrong in the joined list.
        // They go before the duplicate test, so that "SSID:" and "SSID" count as one label.
        while (label.endsWith(QLatin1Char(':')))
            label.chop(1);
        if (field_.command == command && !label.isEmpty() && !labels.contains(label))
            labels << label;
    }
    return labels;
}

QString ModuleConfig::describeFailure(const QString &command, const QString &answer)
{
    const QStringList labels = labelsForCommand(command);
    // A command that no labelled field carries is named by itself, without brackets.
    const QString what = labels.isEmpty()
        ? command
        : labels.join(QLatin1String(", ")) + QLatin1String(" (") + command + QLatin1Char(')');
    return what + QLatin1String(": ") + (answer.isEmpty() ? tr("no answer") : answer);
}

} // namespace zel
