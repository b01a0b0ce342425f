#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace zel {

class CloseQueryChain;

enum class TApplicationIniName {
    asAppIniName, // IniFileName holds the placeholder: the file named after the executable
    asCustom, // IniFileName is a name of the user's own
};

// Brings a window back where the user left it. Every (programmatic) showing of the owner
// restores its size and position; an allowed close and the destruction save them.
//
// Storage: the per-user settings store under "\Software\<exe base name>\<window name>" (the
// "registry" variant), or an INI file with a section per window. Users who are not
// administrators always start on the per-user store; on platforms without that notion nobody
// is an administrator, so everyone does.
//
// A window that was never shown is never saved: its position is only the design position,
// and saving it would overwrite what the user left (a second copy of the program that ends
// before showing its window would do exactly that).
class TVxFormStorage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(QString IniFileName READ IniFileName WRITE setIniFileName)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE setUseRegistry)

public:
    // Becomes a child of `owner` and watches its showing.
    explicit TVxFormStorage(QWidget *owner);
    ~TVxFormStorage() override;

    static QString iniPlaceholder();

    bool Active() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    QString IniFileName() const { return m_iniFileName; }
    void setIniFileName(const QString &name);

    TApplicationIniName TypeIniName() const { return m_typeIniName; }
    void setTypeIniName(TApplicationIniName type);

    bool UseRegistry() const { return m_useRegistry; }
    void setUseRegistry(bool useRegistry) { m_useRegistry = useRegistry; }

    bool Initialized() const { return m_initialized; }

    void SavePos();
    void RestorePos();
    // Windows: the user's token is in the built-in Administrators group. Elsewhere false.
    static bool IsWindowsAdmin();

    // Saves on every close the chain allows. Hook it last, after the window's own query and the
    // components' hooks, so that a refused close saves nothing.
    void hookCloseQuery(CloseQueryChain &chain);

    // The executable name the key follows; empty (the default) means the running executable's.
    void setExeBaseName(const QString &name);
    QString exeBaseName() const;
    // The settings key of the registry variant (FAppRegKey), as of the last restore or save.
    QString appRegKey() const { return m_appRegKey; }
    QString buildRegKey() const;

    // Where a window of `window`'s geometry may go so that its title bar can be reached: as
    // given when enough of its top strip lies on one of `screens` (available areas), otherwise
    // pushed onto `fallback` (used when a stored position belongs to a monitor that is gone).
    static QPoint reachablePosition(
        const QRect &window, const QList<QRect> &screens, const QRect &fallback);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString windowName() const;
    QString defaultIniFileName() const;
    int readValue(const QString &name, int defaultValue) const;
    void writeValues(const QList<QPair<QString, int>> &values) const;
    void saveOnAllowedClose();

    QPointer<QWidget> m_owner; // FMasterForm
    QString m_appRegKey;
    QString m_iniFileName;
    QString m_exeBaseName;
    TApplicationIniName m_typeIniName = TApplicationIniName::asAppIniName;
    bool m_active = true;
    bool m_useRegistry = false;
    bool m_initialized = false;
};

} // namespace zel
