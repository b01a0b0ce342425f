#pragma once

#include "configfield.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zel {

struct ScanRow;

// The module's whole configuration, held apart from the views: the STA, AP and
// Common tabs bind their controls to it by objectName (the field names) and keep no
// copy. The reply parsers, profile loading, the scan pick and the service profile fill it; the
// write builders and profile saving read it.
//
// Binding without echo loops: every setter emits fieldChanged() only when the value really
// changes, and the optional `source` argument is reported by changeSource() while the signals
// of that change are emitted, so a binder that passes itself can skip its own echo.
class SettingsAccess;

class ModuleConfig : public QObject
{
    Q_OBJECT

public:
    // Which option of a radio pair is set (rbSTADHCP: First = "Get IP address from DHCP",
    // Second = rbSTAstaticIP "Use static IP address"); both may be unset.
    enum class Radio { None, First, Second };

    // Lengths and texts of the rules, named once.
    static constexpr const char *AutoFillMask = "255.255.255.0";

    // Reads "AutoFill" and "GmtShift" from `settings` now and writes "AutoFill" there on change.
    explicit ModuleConfig(SettingsAccess &settings, QObject *parent = nullptr);
    ~ModuleConfig() override;

    // The descriptor table (kind, entries, initial value, length, group, command, label, hint).
    static const FieldInfo &info(Field field);
    static const QVector<Field> &allFields();
    static QString objectName(Field field);
    // Also finds the second control of a radio pair ("rbSTAstaticIP" -> Field::rbSTADHCP).
    static std::optional<Field> fieldForObjectName(const QString &objectName);
    // The labels of the fields a command carries ("AT+WSSSID" -> "SSID"), in table order.
    static QStringList labelsForCommand(const QString &command);
    // A failed command as a user reads it: "SSID (AT+WSSSID): +ERR=-2", or "... : no answer".
    static QString describeFailure(const QString &command, const QString &answer);

    // The value text: the edit's text, or the selected entry's text (empty when none). For a
    // check box "1" or "0"; for a radio pair "dhcp", "static" or empty.
    QString text(Field field) const;
    // Text and Display fields take the text whole; a Choice selects the entry equal to it
    // ignoring case (-1 when none) without running the dependent-list handling; a Check takes
    // "1"/"true" as ticked. Radio pairs take "static" (case ignored) / "dhcp" / empty.
    void setText(Field field, const QString &text, const void *source = nullptr);

    int choiceIndex(Field field) const;
    void setChoiceIndex(Field field, int index, const void *source = nullptr);
    // The current entries (the dependent encryption lists change).
    QStringList entries(Field field) const;

    Radio radio(Field field) const;
    // Setting runs the radio click handling (rbSTADHCPClick) whenever the state changes.
    void setRadio(Field field, Radio state, const void *source = nullptr);

    bool checked(Field field) const;
    void setChecked(Field field, bool checked, const void *source = nullptr);

    // Enable state of a field's control (and of its label): the MAC edit, the static-address
    // group, the auto fill box, the auto-frame panel and the time-between-bytes list follow
    // the edit-time rules below.
    bool isEnabled(Field field) const;
    void setEnabled(Field field, bool enabled);

    // The warning colour of a required edit left empty (set by the write builders); the
    // field's next change clears it.
    bool hasWarning(Field field) const;
    void setWarning(Field field, bool warning);

    // A field whose query failed in the last read: the command and the module's answer to it
    // (empty when it did not answer). The mark stays until the field is read again, the user
    // changes it, or a profile sets it.
    struct ReadGap
    {
        QString command;
        QString answer;
        bool operator==(const ReadGap &) const = default;
    };
    std::optional<ReadGap> readGap(Field field) const;
    void setReadGap(Field field, const std::optional<ReadGap> &gap);
    bool hasReadGaps() const;

    // Back to the value of the table (and its initial entries), as at start; the enable state
    // and the marks stay.
    void resetField(Field field);
    // Every value of `other` (texts, entries, selections, radio and check states, enable states);
    // no marks. Emits the changes it makes.
    void copyValuesFrom(const ModuleConfig &other);
    // The same for one field.
    void copyFieldFrom(const ModuleConfig &other, Field field);

    // While the signals of a change run: the source passed to the setter (else nullptr).
    const void *changeSource() const { return m_changeSource; }

    // --- edit-time handlers ---------------------------------------------------------
    // The user changed `field` in its control (a read or a profile does not come here): the
    // handler of that field runs, and the shift and auto fill choices are stored.
    void userEdited(Field field);
    // Rebuild cbxEncrypt / cbxAPencrypt from the current authentication, clearing the selection.
    void cbxAuthChange();
    void cbxAPauthChange();
    // The click of either IP radio button: static children and auto fill enabled exactly when
    // rbSTAstaticIP is set.
    void rbSTADHCPClick();
    // The user changed cbxUartAutoFrame (a read or a profile does not run this).
    void cbxUartAutoFrameChange();
    // BitBtn4 "edit": the STA MAC edit (and its label) become editable.
    void BitBtn4Click();
    // The user clicked cbxAutoFill: the state is stored as the setting "AutoFill".
    void cbxAutoFillClick(bool checked);
    // Key release in edIPadr: with auto fill ticked, mask, gateway and DNS are filled.
    void edIPadrKeyUp();
    // The key filter of edIPadr: digits, backspace (8) and "." (46) only.
    static bool ipAddressKeyAllowed(QChar key);

    struct AutoFill
    {
        QString mask;
        QString gateway;
        QString dns;
    };
    // The auto fill result for an address: "10.0.0.7" -> 255.255.255.0, "10.0.0.", "10.0.0.";
    // "10" -> gateway and DNS "10..".
    static AutoFill autoFillFrom(const QString &address);
    // The first three parts of an address, each followed by "." (the AP DHCP prefix).
    static QString apPrefixFrom(const QString &address);

    // A scanned network taken into the STA settings (double click on the scan list): SSID,
    // authentication (+ cbxAuthChange) and encryption; the password stays.
    void takeScannedNetwork(const ScanRow &row);

    // The STA link quality (AT+WSLQ): lbSignal "signal level <level> %", pbarSignal the number.
    void setSignalLevel(const QString &levelText);
    int signalLevel() const;

signals:
    // A value changed (text, selection, radio, check).
    void fieldChanged(zel::Field field);
    // The entry list of a choice changed (dependent lists).
    void entriesChanged(zel::Field field);
    void enabledChanged(zel::Field field);
    void warningChanged(zel::Field field);
    void readGapChanged(zel::Field field);

private:
    struct Value
    {
        QString text;
        QStringList entries;
        int index = -1;
        Radio radio = Radio::None;
        bool checked = false;
        bool enabled = true;
        bool warning = false;
        std::optional<ReadGap> gap;
    };

    Value &value(Field field);
    const Value &value(Field field) const;
    void setEntries(Field field, const QStringList &entries);
    void emitChanged(Field field, const void *source);

    SettingsAccess &m_settings;
    QVector<Value> m_values;
    const void *m_changeSource = nullptr;
};

} // namespace zel
