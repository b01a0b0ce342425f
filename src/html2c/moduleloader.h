#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace zel {

// Modules are looked for in the folder named by ZEL_MODULE_DIR, beside the executable, in the
// private library folder an installation puts them in (found from the executable's folder, so
// that an installed tree works wherever it is unpacked) and in ../lib, where the build tree
// puts them (build/bin, build/lib).
inline QStringList moduleFolders()
{
    QStringList folders;
    const QString env = qEnvironmentVariable("ZEL_MODULE_DIR");
    if (!env.isEmpty())
        folders << env;
    const QDir app(QCoreApplication::applicationDirPath());
    folders << app.path();
#ifdef ZEL_MODULE_RELATIVE_DIR
    folders << QDir::cleanPath(app.filePath(QStringLiteral(ZEL_MODULE_RELATIVE_DIR)));
#endif
    folders << QDir::cleanPath(app.filePath(QStringLiteral("../lib/zelwifi-config")))
            << QDir::cleanPath(app.filePath(QStringLiteral("../lib")));
    folders.removeDuplicates();
    return folders;
}

// Loads the module `baseName` ("zelwifi-html2c") once and returns its interface T, or null
// with the reason in `error`; `path`, when given, receives the file loaded. A loaded module
// stays loaded until the program ends.
template<class T> T *loadModule(const QString &baseName, QString *error, QString *path = nullptr)
{
    QString reason = QCoreApplication::translate("zel::loadModule", "%1 was not found in %2")
                         .arg(baseName, moduleFolders().join(QStringLiteral(", ")));
    for (const QString &folder : moduleFolders()) {
        QPluginLoader loader(QDir(folder).filePath(baseName));
        if (!QLibrary::isLibrary(loader.fileName()))
            continue;
        if (QObject *instance = loader.instance()) {
            if (T *module = qobject_cast<T *>(instance)) {
                if (path)
                    *path = loader.fileName();
                return module;
            }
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
