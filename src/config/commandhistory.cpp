#include "commandhistory.h"

#include "common/settingsaccess.h"
#include "components/serialtrace.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zel {

CommandHistory::CommandHistory(SettingsAccess &settings, const AppSettings::TextSetting &setting)
    : m_settings(settings)
    , m_setting(setting)
{
    const QJsonDocument stored = QJsonDocument::fromJson(m_settings.read(m_setting).toUtf8());
    for (const QJsonValue &value : stored.array()) {
        const QString command = value.toString();
        if (!command.isEmpty() && !SerialTrace::hasSecretArgument(command))
            m_entries.append(command);
    }
    m_entries.removeDuplicates();
    if (m_entries.size() > MaxEntries)
        m_entries = m_entries.mid(m_entries.size() - MaxEntries);
}

void CommandHistory::add(const QString &command)
{
    if (command.isEmpty())
        return;
    m_entries.removeAll(command);
    m_entries.append(command);
    if (m_entries.size() > MaxEntries)
        m_entries.removeFirst();
    store();
}

void CommandHistory::store() const
{
    QJsonArray list;
    for (const QString &command : m_entries) {
        if (!SerialTrace::hasSecretArgument(command))
            list.append(command);
    }
    m_settings.write(
        m_setting, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

} // namespace zel
