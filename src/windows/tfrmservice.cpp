/*
 * Connects the numbered steps of the service window to a ServiceSteps object that carries them
 * out; the window itself styles the labels, keeps the text fields and passes clicks on.
 * Restarting, upgrading and storing factory defaults go through confirmed() first, while the other
 * actions start at once. Three fields are filled from the settings, and what the user types is
 * written back there. Messages for the user leave through informationRequested(), whether they
 * come from the steps or from the window. Closing tells the steps first, and then the window is
 * deleted.
 */
#include "tfrmservice.h"

#include "common/settingsaccess.h"
#include "config/destructiveactions.h"
#include "link/servicesteps.h"
#include "owncolours.h"
#include "ui_tfrmservice.h"

#include <QAccessibleWidget>
#include <QCloseEvent>

namespace zel {

namespace {

constexpr QColor Teal(0, 128, 128);
constexpr QColor Red(255, 0, 0);
constexpr int StepPixels = 22;
constexpr int SubStepPixels = 13;

void styleNumber(QLabel *label, const QColor &colour, int pixels)
{
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixels);
    label->setFont(font);
    // Colours are given for a light palette; setTextColour() adapts them to the one around the
    // label.
    setTextColour(label, colour);
}

// A plain widget made a top-level window still reads as a client area to assistive technology,
// which then lists no window of that title.
QAccessibleInterface *serviceWindowAccessible(const QString &className, QObject *object)
{
    // The factory is asked about other classes too, and null leaves those to Qt's remaining
    // factories. A matching name also guarantees that the object is a QWidget, which the cast
    // below relies on.
    if (className != QLatin1String(TfrmService::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

TfrmService::TfrmService(ModuleCore &core, Scheduler &scheduler, SettingsAccess &settings,
    std::function<void()> startLink)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TfrmService>())
    , m_core(core)
    , m_settings(settings)
    , m_steps(new ServiceSteps(core, scheduler, std::move(startLink), this))
{
    // Factories are registered for the whole process, but a new window may be made after each
    // close. The static initialiser runs once, so the same factory is not installed again.
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(serviceWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsWindow);
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmService"));
    // The window has to be created with new, and a plain pointer to it is stale once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's close ends the program, whether or not this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Comes after setupUi(), which applies the form's own geometry.
    setFixedSize(ClientSize);
    styleSteps();
    connectSteps();
    connectFields();
}

// Defined here, where Ui::TfrmService is a complete type, as the deletion of m_ui requires.
TfrmService::~TfrmService() = default;

void TfrmService::styleSteps()
{
    for (QLabel *label : { m_ui->lbStep1, m_ui->lbStep2, m_ui->lbStep4, m_ui->lbStep5,
             m_ui->lbStep6, m_ui->lbStep7 })
        styleNumber(label, Teal, StepPixels);
    // Steps 3 and 8 are set in red together with their sub-steps below; the remaining numbers are
    // teal.
    for (QLabel *label : { m_ui->lbStep3, m_ui->lbStep8 })
        styleNumber(label, Red, StepPixels);
    for (QLabel *label : { m_ui->lbStep2a, m_ui->lbStep2b })
        styleNumber(label, Teal, SubStepPixels);
    for (QLabel *label : { m_ui->lbStep3a, m_ui->lbStep3b, m_ui->lbStep3c, m_ui->lbStep3d,
             m_ui->lbStep3e, m_ui->lbStep8a, m_ui->lbStep8b })
        styleNumber(label, Red, SubStepPixels);

    QPalette red = m_ui->pnlUpgrade->palette();
    red.setColor(QPalette::Window, Red);
    m_ui->pnlUpgrade->setPalette(red);
    // The group inside keeps the window's face colour: the panel shows as a red frame.
    QPalette face = m_ui->GroupBox3->palette();
    // The group inherits the panel's red by now, so the face colour is taken from the window,
    // whose palette the panel's change does not touch.
    face.setColor(QPalette::Window, palette().color(QPalette::Window));
    m_ui->GroupBox3->setPalette(face);
    QFont bold = m_ui->edSSID->font();
    bold.setBold(true);
    m_ui->edSSID->setFont(bold);
    for (QLabel *label : { m_ui->lbFirmwareDate1, m_ui->lbFirmwareDate2 }) {
        QFont small = label->font();
        small.setPixelSize(10);
        label->setFont(small);
    }
}

void TfrmService::connectSteps()
{
    ServiceSteps *steps = m_steps;
    for (QPushButton *button : { m_ui->BitBtn9, m_ui->BitBtn4, m_ui->BitBtn5, m_ui->BitBtn6 })
        connect(button, &QPushButton::clicked, steps, &ServiceSteps::enterAtMode);
    using namespace DestructiveActions;
    // Three buttons share one action and one question. The step is passed as a callable, so
    // nothing is sent to `m_steps` until the user has agreed.
    for (QPushButton *button : { m_ui->BitBtn1, m_ui->BitBtn2, m_ui->BitBtn3 })
        connect(button, &QPushButton::clicked, steps,
            [this] { confirmed(Restart.text, Restart.caption, [this] { m_steps->restart(); }); });
    connect(m_ui->Button3, &QPushButton::clicked, steps, &ServiceSteps::readConfig);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TfrmService::Button1Click);
    connect(m_ui->Button4, &QPushButton::clicked, steps, [this] {
        confirmed(StartUpgrade.text, StartUpgrade.caption, [this] { m_steps->startUpgrade(); });
    });
    connect(m_ui->BitBtn8, &QPushButton::clicked, steps, &ServiceSteps::checkFirmware);
    // The server is read from the settings at the click, so a value changed while the window is
    // open is the one used.
    connect(m_ui->BitBtn7, &QPushButton::clicked, steps,
        [this] { m_steps->loadDefaultProfile(m_settings.read(AppSettings::ServiceNtpServer)); });
    connect(m_ui->Button9, &QPushButton::clicked, steps, [this] {
        confirmed(StoreFactoryDefaults.text, StoreFactoryDefaults.caption,
            [this] { m_steps->storeFactoryDefaults(); });
    });
    // Both texts are taken from the fields as they stand at the click, not from the settings.
    connect(m_ui->Button2, &QPushButton::clicked, steps,
        [this] { m_steps->writeServiceStation(m_ui->edSSID->text(), m_ui->edSTApass->text()); });
    const std::pair<QPushButton *, WriteGroup> groups[] = { { m_ui->Button6, WriteGroup::Sta },
        { m_ui->Button7, WriteGroup::Ap }, { m_ui->Button8, WriteGroup::Common } };
    // `group` is captured by an initialiser because a structured binding cannot be captured
    // directly before C++20; the copy also outlives the loop.
    for (const auto &[button, group] : groups)
        connect(button, &QPushButton::clicked, steps,
            [this, group = group] { m_steps->writeGroup(group); });
    connect(steps, &ServiceSteps::informationRequested, this, &TfrmService::informationRequested);
}

// Runs `step` only if the `m_confirm` callback is set and returns true; without a callback the
// action does not happen. The question is held untranslated and looked up at each call, so it
// follows the language then installed.
void TfrmService::confirmed(
    const char *text, const char *caption, const std::function<void()> &step)
{
    if (m_confirm
        && m_confirm(QCoreApplication::translate(DestructiveActions::Question::Context, text),
            QCoreApplication::translate(DestructiveActions::Question::Context, caption)))
        step();
}

void TfrmService::connectFields()
{
    // The settings are held by address and used by the handlers long after this function returns,
    // so they must outlive the window.
    const std::pair<QLineEdit *, const AppSettings::TextSetting *> fields[] = {
        { m_ui->edSSID, &AppSettings::ServiceStaSsid },
        { m_ui->edSTApass, &AppSettings::ServiceStaPass },
        { m_ui->edUpgradeIP, &AppSettings::ServiceUpgradeUrl },
    };
    for (const auto &[edit, setting] : fields) {
        edit->setText(m_settings.read(*setting));
        // textEdited fires for the user's typing but not for setText(), so filling a field does
        // not write its value straight back. Each edit is stored at once, with no save step on
        // closing.
        connect(edit, &QLineEdit::textEdited, this,
            [this, setting = setting](const QString &text) { m_settings.write(*setting, text); });
    }
}

void TfrmService::Button1Click()
{
    // A false return means that the address was refused, and the user is told why. The text stays
    // in the field to be corrected.
    if (!m_steps->sendUpgradeUrl(m_ui->edUpgradeIP->text()))
        emit informationRequested(
            tr("The firmware server address holds a line break or another control character."),
            tr("Information"));
}

void TfrmService::closeEvent(QCloseEvent *event)
{
    // The steps are told while the window and its fields still exist; deletion follows only after
    // the close has been accepted.
    m_steps->windowClosed();
    event->accept();
}

} // namespace zel
