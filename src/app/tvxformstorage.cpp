/*
 * Keeps a window's size and position between runs. An event filter on the owner calls RestorePos
 * when the program shows it, and an allowed close or the destructor calls SavePos. Both go through
 * readValue and writeValues, which choose between the per-user store and the INI file by
 * m_useRegistry. RestorePos sets m_initialized, and without it the automatic saves do nothing.
 */
#include "tvxformstorage.h"

#include "common/closequerychain.h"
#include "common/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "advapi32.lib")
#endif
#endif

namespace zel {

namespace {

// The strip along a window's top edge where its title bar is, and how much of it must lie on a
// screen for the user to be able to grab the window.
constexpr int TitleStripHeight = 24;
constexpr int MinGrabWidth = 64;

QString widthName()
{
    return QStringLiteral("Width");
}
QString heightName()
{
    return QStringLiteral("Height");
}
QString topName()
{
    return QStringLiteral("Top");
}
QString leftName()
{
    return QStringLiteral("Left");
}

QRect availableArea(const QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the window's own size stands in, so centring works out as 0, 0.
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
}

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

TVxFormStorage::TVxFormStorage(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
    m_useRegistry = !IsWindowsAdmin();
    // Also fills m_iniFileName, so a file is already chosen if UseRegistry is switched off later.
    setTypeIniName(TApplicationIniName::asAppIniName);
    if (owner)
        owner->installEventFilter(this);
}

TVxFormStorage::~TVxFormStorage()
{
    // When the owner deletes this object as its child, the QPointer is still set, because ~QWidget
    // deletes the children before ~QObject clears such pointers.
    if (m_active && m_initialized && m_owner)
        SavePos();
}

QString TVxFormStorage::iniPlaceholder()
{
    return QStringLiteral("[ApplicationExeName.ini]");
}

void TVxFormStorage::setIniFileName(const QString &name)
{
    // Any name but the placeholder switches to asCustom. The placeholder leaves the type alone, so
    // the way back to the default file is setTypeIniName.
    if (name.trimmed() != iniPlaceholder())
        m_typeIniName = TApplicationIniName::asCustom;
    m_iniFileName = m_typeIniName == TApplicationIniName::asCustom ? name : defaultIniFileName();
}

void TVxFormStorage::setTypeIniName(TApplicationIniName type)
{
    // Set before the call below, which reads the type to decide which file name to keep.
    m_typeIniName = type;
    if (type == TApplicationIniName::asAppIniName)
        setIniFileName(iniPlaceholder());
}

void TVxFormStorage::setExeBaseName(const QString &name)
{
    m_exeBaseName = name;
    if (m_typeIniName == TApplicationIniName::asAppIniName)
        m_iniFileName = defaultIniFileName();
}

QString TVxFormStorage::exeBaseName() const
{
    if (!m_exeBaseName.isEmpty())
        return m_exeBaseName;
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Only a final ".exe" is cut: "Tool.exe" gives "Tool", while "tool-1.2" keeps its dot.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString TVxFormStorage::buildRegKey() const
{
    // For executable Tool and window MainForm the key is \Software\Tool\MainForm; a custom INI
    // name my.ini makes it \Software\Tool\MainForm_my.ini.
    QString name = windowName();
    if (m_typeIniName == TApplicationIniName::asCustom)
        name += u'_' + m_iniFileName;
    return QStringLiteral("\\Software\\") + exeBaseName() + u'\\' + name;
}

QString TVxFormStorage::windowName() const
{
    if (!m_owner)
        return {};
    if (!m_owner->objectName().isEmpty())
        return m_owner->objectName();
    // An unnamed window still gets a key of its own rather than sharing the top level.
    const QString className = QString::fromLatin1(m_owner->metaObject()->className());
    return className.section(QStringLiteral("::"), -1);
}

QString TVxFormStorage::defaultIniFileName() const
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(exeBaseName().toLower() + QStringLiteral(".ini"));
}

int TVxFormStorage::readValue(const QString &name, int defaultValue) const
{
    if (m_useRegistry)
        return RegReadInteger(name, defaultValue, m_appRegKey);
    const QSettings ini(m_iniFileName, QSettings::IniFormat);
    bool ok = false;
    // A missing or non-numeric entry falls back to the default; " 800 " still reads as 800.
    const int value = ini.value(windowName() + u'/' + name).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void TVxFormStorage::writeValues(const QList<QPair<QString, int>> &values) const
{
    if (m_useRegistry) {
        for (const auto &[name, value] : values)
            RegWriteInteger(name, value, m_appRegKey);
        return;
    }
    createPrivateFile(m_iniFileName);
    QSettings ini(m_iniFileName, QSettings::IniFormat);
    ini.beginGroup(windowName());
    for (const auto &[name, value] : values)
        ini.setValue(name, value);
    ini.endGroup();
    ini.sync();
}

void TVxFormStorage::RestorePos()
{
    m_initialized = true;
    QWidget *window = m_owner;
    if (!window)
        return;
    // Must come before the first readValue, which looks under m_appRegKey.
    if (m_useRegistry)
        m_appRegKey = buildRegKey();
    // Width and height are set one after the other, each keeping the other as it is. The widget
    // may limit the size, so the lines below ask the window for its size again.
    window->resize(readValue(widthName(), window->width()), window->height());
    window->resize(window->width(), readValue(heightName(), window->height()));
    // The defaults centre the window at the size just set.
    const QRect area = availableArea(window);
    // For example, a 600 high window in an area 1040 high from top 0 gets 220.
    const int top = readValue(topName(), area.top() + (area.height() - window->height()) / 2);
    const int left = readValue(leftName(), area.left() + (area.width() - window->width()) / 2);
    const QRect wanted(QPoint(left, top), window->size());
    // Decides which screen a window out of reach is pushed onto: the one under its centre, or the
    // window's present screen when the centre is on none.
    const QScreen *under = QGuiApplication::screenAt(wanted.center());
    window->move(
        reachablePosition(wanted, availableAreas(), under ? under->availableGeometry() : area));
}

void TVxFormStorage::SavePos()
{
    const QWidget *window = m_owner;
    if (!window)
        return;
    const int width = window->width();
    const int height = window->height();
    // y() and x() include the window frame, as move() in RestorePos does, so the position does not
    // drift from run to run.
    const int top = window->y();
    const int left = window->x();
    if (m_useRegistry) {
        m_appRegKey = buildRegKey();
        writeValues({ { widthName(), width }, { heightName(), height }, { topName(), top },
            { leftName(), left } });
    } else {
        writeValues({ { topName(), top }, { leftName(), left }, { widthName(), width },
            { heightName(), height } });
    }
}

QPoint TVxFormStorage::reachablePosition(
    const QRect &window, const QList<QRect> &screens, const QRect &fallback)
{
    const QRect strip(window.topLeft(), QSize(window.width(), TitleStripHeight));
    // A window narrower than MinGrabWidth must show its whole width. With a screen 1920 wide, a
    // window 800 wide at x 1900 shows only 20 of the 64 needed and is moved.
    const int needed = qMin(MinGrabWidth, window.width());
    for (const QRect &screen : screens) {
        const QRect onScreen = strip.intersected(screen);
        if (onScreen.height() == strip.height() && onScreen.width() >= needed)
            return window.topLeft();
    }
    // In that example x becomes 1920 - 800 = 1120. The outer qMax wins for a window larger than
    // the area, so its left and top edges stay on the screen.
    const int x = qMax(
        fallback.left(), qMin(window.left(), fallback.left() + fallback.width() - window.width()));
    const int y = qMax(
        fallback.top(), qMin(window.top(), fallback.top() + fallback.height() - window.height()));
    return { x, y };
}

void TVxFormStorage::hookCloseQuery(CloseQueryChain &chain)
{
    // The chain may outlive this object, hence the guarded pointer. The hook returns true in
    // either case, so it never refuses a close.
    chain.append([self = QPointer<TVxFormStorage>(this)] {
        if (self)
            self->saveOnAllowedClose();
        return true;
    });
}

void TVxFormStorage::saveOnAllowedClose()
{
    // An owner embedded in another window is not saved here.
    if (m_active && m_initialized && m_owner && m_owner->isWindow())
        SavePos();
}

bool TVxFormStorage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a showing by the program restores: a window coming back from the taskbar stays
    // where the user has it now.
    if (watched == m_owner && event->type() == QEvent::Show && !event->spontaneous() && m_active)
        RestorePos();
    // The event is passed on, so the owner still handles its own showing after the restore.
    return QObject::eventFilter(watched, event);
}

bool TVxFormStorage::IsWindowsAdmin()
{
#ifdef Q_OS_WIN
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
            DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators))
        return false;
    // Checks the thread's impersonation token when it has one, else the process's token.
    BOOL member = FALSE;
    // Counts only an enabled membership: an administrator running without elevation is reported as
    // false. A failed check also gives false, which selects the per-user store.
    const bool checked = CheckTokenMembership(nullptr, administrators, &member);
    FreeSid(administrators);
    return checked && member;
#else
    return false;
#endif
}

} // namespace zel
