#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace zel {

class ModuleCore;
class SettingsAccess;
class MainView;
class TfrmService;

// The hidden way into the service mode: the right mouse button with Ctrl and Alt held on the
// maker's caption in the about panel, then the service password in a masked box. The entry is
// checked against the Argon2id verifier stored as "ServicePassword" and dropped (overwritten) at
// once; it is never shown, stored or traced. A wrong entry or a cancelled box opens nothing and
// says nothing. Without a stored verifier the box is not offered: a message names the option that
// sets the password.
class ServiceGate : public QObject
{
    Q_OBJECT

public:
    // Asks for the password over `parent`; nothing when the box was cancelled.
    using PasswordPrompt = std::function<std::optional<QString>(QWidget *parent)>;

    static constexpr const char *NotSetUpText
        = QT_TR_NOOP("The service mode is not set up on this computer.\n\nWhoever installs the "
                     "program sets its password on the command line:\n\n    zelwifi-config "
                     "--set-service-password");

    // Watches `makerCaption` (Label68) for the gesture.
    ServiceGate(ModuleCore &core, MainView &window, QLabel *makerCaption, SettingsAccess &settings);
    ~ServiceGate() override;

    static bool isGesture(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // The caption's mouse-down: the password box for the gesture, nothing otherwise.
    void UnlockServiceMode(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Closes an open service window and shows a fresh one, with the "Terminal" tab in front.
    void ShowServiceWindow();
    // The open service window, or null.
    TfrmService *serviceWindow() const;

    // The password box: "*" for every character typed, "OK" and "Cancel".
    static std::optional<QString> askPassword(QWidget *parent);
    // Replaces the box (tests); an empty function restores it.
    static void setPasswordPrompt(PasswordPrompt prompt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool passwordAccepted();

    ModuleCore &m_core;
    MainView &m_window;
    QLabel *m_makerCaption;
    SettingsAccess &m_settings;
    QPointer<TfrmService> m_serviceWindow;
};

} // namespace zel
