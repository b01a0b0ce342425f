#include "batchreport.h"

#include "common/csvtext.h"
#include "common/wholefile.h"
#include "config/lastread.h"

#include <QFile>

namespace zel::BatchReport {

namespace {

const QStringList &header()
{
    static const QStringList columns { QStringLiteral("MAC"), QStringLiteral("Address"),
        QStringLiteral("Module ID"), QStringLiteral("Result"), QStringLiteral("Fields changed"),
        QStringLiteral("Verified"), QStringLiteral("Time (s)"), QStringLiteral("Reason") };
    return columns;
}

BatchModule fromCells(const QStringList &cells)
{
    BatchModule module;
    module.mac = canonicalMac(cells.value(0));
    module.ip = cells.value(1);
    module.moduleId = cells.value(2);
    const QString result = cells.value(3).trimmed().toLower();
    if (result == QLatin1String("done"))
        module.state = BatchState::Done;
    else if (result == QLatin1String("cancelled"))
        module.state = BatchState::Cancelled;
    else if (result == QLatin1String("queued"))
        module.state = BatchState::Queued;
    else
        module.state = BatchState::Failed;
    module.silent = result == QLatin1String("no answer");
    module.fieldsChanged = cells.value(4).toInt();
    module.verified = cells.value(5).trimmed().toLower() == QLatin1String("yes");
    module.elapsedMs = qint64(cells.value(6).toDouble() * 1000);
    module.reason = cells.value(7);
    return module;
}

} // namespace

QString stateName(BatchState state)
{
    switch (state) {
    case BatchState::Queued:
        return QStringLiteral("queued");
    case BatchState::Reading:
        return QStringLiteral("reading");
    case BatchState::Writing:
        return QStringLiteral("writing");
    case BatchState::Verifying:
        return QStringLiteral("verifying");
    case BatchState::Restarting:
        return QStringLiteral("restarting");
    case BatchState::Done:
        return QStringLiteral("done");
    case BatchState::Failed:
        return QStringLiteral("failed");
    case BatchState::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

QString resultWord(const BatchModule &module)
{
    if (module.state == BatchState::Failed && module.silent)
        return QStringLiteral("no answer");
    if (module.finished())
        return stateName(module.state);
    return stateName(BatchState::Queued);
}

QString toCsv(const QList<BatchModule> &modules)
{
    QStringList lines { CsvText::row(header()) };
    for (const BatchModule &module : modules) {
        lines << CsvText::row({ module.mac, module.ip, module.moduleId, resultWord(module),
            QString::number(module.fieldsChanged),
            module.verified ? QStringLiteral("yes") : QStringLiteral("no"),
            QString::number(double(module.elapsedMs) / 1000.0, 'f', 1), module.reason });
    }
    return lines.join(u'\n') + u'\n';
}

std::optional<QList<BatchModule>> fromCsv(const QString &text, QString *error)
{
    const QList<CsvText::Line> lines = CsvText::parse(text, error);
    if (lines.isEmpty() || lines.first().cells.value(0) != header().first()
        || lines.first().cells.value(3) != header().at(3)) {
        if (error->isEmpty())
            *error = QStringLiteral("not a batch report (its first line is not \"%1\")")
                         .arg(CsvText::row(header()));
        return std::nullopt;
    }
    QList<BatchModule> modules;
    for (const CsvText::Line &line : lines.mid(1)) {
        BatchModule module = fromCells(line.cells);
        if (module.mac.isEmpty()) {
            *error = QStringLiteral("line %1: \"%2\" is not a MAC address")
                         .arg(line.number)
                         .arg(line.cells.value(0));
            return std::nullopt;
        }
        modules << module;
    }
    return modules;
}

std::optional<QList<BatchModule>> load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    std::optional<QList<BatchModule>> modules = fromCsv(QString::fromUtf8(file.readAll()), error);
    if (!modules)
        error->prepend(path + QLatin1String(": "));
    return modules;
}

QString save(const QList<BatchModule> &modules, const QString &path)
{
    return WriteWholeFile(path, toCsv(modules).toUtf8());
}

} // namespace zel::BatchReport
