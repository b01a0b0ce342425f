#pragma once

#include "configfield.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

class ModuleConfig;
class SettingsAccess;

// The configuration groups a write sends, numbered as the UDP group choice lists them.
enum class WriteGroup { Ap = 0, Sta = 1, Common = 2 };

// Turns the edited values of one group of ModuleConfig into the set commands the module needs,
// appended to the write list in a fixed order. A missing selection is reported by a warning
// (warningRequested()), a required edit left empty by its mark (ModuleConfig::setWarning(),
// which the window paints and focuses); only the first failure of a build is reported and the
// caller sends nothing when a build fails.
//
// Values go on the line as typed, with one exception: a value holding a line break or another
// control character would end the command line early and carry a second command to the module,
// so such a value is marked and warned about before a single line of its group is built.
class WriteBuilders : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *WarningCaption = QT_TR_NOOP("Warning");
    static constexpr const char *ControlCharacterText
        = QT_TR_NOOP("\"%1\" holds a line break or another control character, which would cut "
                     "the command short. Please remove it.  ");

    // `config` must outlive the builders; the MAC change code is read from `settings` at each
    // build.
    WriteBuilders(ModuleConfig &config, const SettingsAccess &settings, QObject *parent = nullptr);

    // WriteList: the lines built so far, in the order they go out.
    const QStringList &WriteList() const { return m_writeList; }
    void clearWriteList() { m_writeList.clear(); }
    ~WriteBuilders() override;

    // Empties the write list, then builds the "STA" or the "AP" group.
    bool BuildRS232WriteList(const QString &group);
    // Empties the write list, then builds the COMMON group.
    bool BuildRS232CommonWriteList();
    // Appends group 0 (AP), 1 (STA) or 2 (COMMON) after what is already in the write list.
    bool BuildUdpWriteList(int group);
    // The AT+TXPWR parameter for the chosen power: half-decibel steps below 16 dBm, "0"
    // outside 0..24.
    QString TxPowerParam() const;

    // The text edits whose values the group would send now, in the order of its steps.
    QVector<Field> sentEdits(WriteGroup group) const;
    // True when `value` holds a character that would end or corrupt a command line.
    static bool holdsControlCharacter(const QString &value);

signals:
    // ShowWarning(text, caption): the window shows the box.
    void warningRequested(const QString &text, const QString &caption);

private:
    class Build;

    bool build(WriteGroup group);
    bool refuseControlCharacters(WriteGroup group);
    void buildAp(Build &b);
    void buildSta(Build &b);
    void buildNetProtocol(Build &b);
    void buildCommon(Build &b);
    void buildUart(Build &b);

    ModuleConfig &m_config;
    QStringList m_writeList;
    const SettingsAccess &m_settings;
};

} // namespace zel
