#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace zel {

// Modules are looked for beside the executable, in ../lib/zelwifi-config and ../lib (the build
// tree puts them in build/lib), or in the folder named by ZEL_MODULE_DIR.
inline QStringList moduleFolders()
{
    QStringList folders;
    const QString env = qEnvironmentVariable("ZEL_MODULE_DIR");
    if (!env.isEmpty())
        folders << env;
    const QDir app(QCoreApplication::applicationDirPath());
    folders << app.path() << app.filePath(QStringLiteral("../lib/zelwifi-config"))
            << app.filePath(QStringLiteral("../lib"));
    return folders;
}

// Loads the module `baseName` ("zelwifi-html2c") once and returns its interface T, or null
// with the reason in `error`. A loaded module stays loaded until the program ends.
template<class T> T *loadModule(const QString &baseName, QString *error)
{
    QString reason = QCoreApplication::translate("zel::loadModule", "%1 was not found in %2")
                         .arg(baseName, moduleFolders().join(QStringLiteral(", ")));
    for (const QString &folder : moduleFolders()) {
        QPluginLoader loader(QDir(folder).filePath(baseName));
        if (!QLibrary::isLibrary(loader.fileName()))
            continue;
        if (QObject *instance = loader.instance()) {
            if (T *module = qobject_cast<T *>(instance))
                return module;
            reason = QCoreApplication::translate("zel::loadModule", "%1 is not the expected module")
                         .arg(loader.fileName());
        } else {
            reason = loader.errorString();
        }
    }
    if (error)
        *error = reason;
    return nullptr;
}

} // namespace zel
