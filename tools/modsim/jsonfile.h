#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace zel {

// The JSON object a file holds, or nothing with the reason in `error` (when given): the file
// cannot be read, is not JSON, or holds something other than an object.
std::optional<QJsonObject> readJsonObjectFile(const QString &path, QString *error);

} // namespace zel
