/*
 * Reads a whole file and parses it as JSON, with a separate error text for each way it can fail.
 */
#include "jsonfile.h"

#include <QFile>
#include <QJsonDocument>

namespace zel {

std::optional<QJsonObject> readJsonObjectFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A failed parse gives a null document, which is no object either; parseError tells that case
    // from valid JSON such as an array.
    if (!doc.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError
                ? parseError.errorString()
                : QStringLiteral("the file does not hold a JSON object");
        return std::nullopt;
    }
    return doc.object();
}

} // namespace zel
