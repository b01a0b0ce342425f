#include "servicegate.h"

#include "common/logging.h"
#include "common/passwordverifier.h"
#include "common/scheduler.h"
#include "common/settingsaccess.h"
#include "config/modulesession.h"
#include "link/modulecore.h"
#include "link/servicesteps.h"
#include "mainview.h"
#include "tvxformstorage.h"
#include "uihelpers.h"
#include "windows/tfrmservice.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>

namespace zel {

namespace {

ServiceGate::PasswordPrompt &promptOverride()
{
    static ServiceGate::PasswordPrompt prompt;
    return prompt;
}

// Every character of the entry shows as "*", whatever the style would draw.
class AsteriskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

int tabFor(ServiceSteps::Page page)
{
    return page == ServiceSteps::Page::Sta ? MainView::TabSta : MainView::TabTerminal;
}

} // namespace

ServiceGate::ServiceGate(
    ModuleCore &core, MainView &window, QLabel *makerCaption, SettingsAccess &settings)
    : QObject(window.widget())
    , m_core(core)
    , m_window(window)
    , m_makerCaption(makerCaption)
    , m_settings(settings)
{
    m_makerCaption->installEventFilter(this);
}

ServiceGate::~ServiceGate()
{
    // The service window has no parent: it goes with the main window.
    delete m_serviceWindow.data();
}

TfrmService *ServiceGate::serviceWindow() const
{
    return m_serviceWindow;
}

bool ServiceGate::isGesture(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers needed = Qt::ControlModifier | Qt::AltModifier;
    return button == Qt::RightButton && (modifiers & needed) == needed;
}

bool ServiceGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_makerCaption && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (isGesture(press->button(), press->modifiers())) {
            UnlockServiceMode(press->button(), press->modifiers());
            return true;
        }
    }
    return false;
}

void ServiceGate::UnlockServiceMode(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!isGesture(button, modifiers))
        return;
    if (!passwordAccepted()) {
        m_core.session().setServiceMode(false);
        return;
    }
    ShowServiceWindow();
    m_core.session().setServiceMode(true);
}

bool ServiceGate::passwordAccepted()
{
    const QString verifier = m_settings.read(AppSettings::ServicePassword).trimmed();
    if (verifier.isEmpty()) {
        ShowInfo(tr(NotSetUpText), tr("Service mode"));
        return false;
    }
    const PasswordPrompt &prompt = promptOverride();
    std::optional<QString> entry
        = prompt ? prompt(m_window.widget()) : askPassword(m_window.widget());
    if (!entry)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool accepted = PasswordVerifier::matches(verifier, *entry);
    QApplication::restoreOverrideCursor();
    PasswordVerifier::wipe(*entry);
    qCDebug(lcApp) << "service mode unlock" << (accepted ? "accepted" : "refused");
    return accepted;
}

std::optional<QString> ServiceGate::askPassword(QWidget *parent)
{
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("ServicePasswordBox"));
    box.setWindowTitle(tr("ZEL-WIFI Service mode"));
    box.setLabelText(tr("Service password:"));
    box.setTextEchoMode(QLineEdit::Password);
    box.setOkButtonText(tr("OK"));
    box.setCancelButtonText(tr("Cancel"));
    box.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (auto *edit = box.findChild<QLineEdit *>()) {
        // A proxy of the application's style, made and freed with the box; after the edit, so
        // that it goes after it.
        auto *asterisks = new AsteriskStyle;
        asterisks->setParent(&box);
        edit->setStyle(asterisks);
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    QString entry = box.textValue();
    // The box's own copy goes before the box does.
    box.setTextValue(QString());
    return entry;
}

void ServiceGate::setPasswordPrompt(PasswordPrompt prompt)
{
    promptOverride() = std::move(prompt);
}

void ServiceGate::ShowServiceWindow()
{
    if (m_serviceWindow) {
        m_serviceWindow->close();
        delete m_serviceWindow.data();
    }
    auto *window = new TfrmService(
        m_core, Scheduler::instance(), m_settings, [this] { m_window.startSerialLink(); });
    m_serviceWindow = window;
    window->setConfirm(&AskDestructive);
    connect(&window->steps(), &ServiceSteps::pageRequested, m_window.widget(),
        [this](ServiceSteps::Page page) { m_window.showTab(tabFor(page)); });
    connect(window, &TfrmService::informationRequested, this,
        [](const QString &text, const QString &title) { ShowInfo(text, title); });
    new TVxFormStorage(window);
    window->show();
    window->raise();
    m_window.showTab(MainView::TabTerminal);
}

} // namespace zel
