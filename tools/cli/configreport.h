#pragma once

#include "config/configdifferences.h"
#include "modulelink.h"
#include "sequencerunner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace zel {
class ScanResults;
} // namespace zel

namespace zel::cli {

// The command line's documents: one JSON object for --json (docs/zelwifi-cli.schema.json),
// or plain text, both with the profile file's section and key names and values as a profile
// holds them. Passwords and keys appear only when the user asked for them: a null in JSON, a
// note in text.
class ConfigReport
{
public:
    explicit ConfigReport(bool showSecrets);

    void setLink(const QJsonObject &link, const ModuleIdentity &module);
    void setConfig(const QVector<ProfileValue> &values);
    void setSurroundings(const ScanResults &scan);
    void setFailed(const QVector<FailedCommand> &failed);
    void setDifferences(const QVector<ProfileDifference> &differences);
    void setVerified(bool verified);
    void setWritten(const QStringList &lines);
    void setFollowed(const QJsonObject &link);

    QJsonObject json() const { return m_json; }
    QByteArray jsonText() const;

    // Text forms.
    QString configText(const QVector<ProfileValue> &values) const;
    QString differencesText(const QVector<ProfileDifference> &differences) const;
    QString failedText(const QVector<FailedCommand> &failed) const;
    QString surroundingsText(const ScanResults &scan) const;
    QString moduleText(const ModuleIdentity &module) const;

private:
    QJsonValue shown(Field field, const QString &value) const;
    QString shownText(Field field, const QString &value) const;

    bool m_showSecrets;
    QJsonObject m_json;
};

} // namespace zel::cli
