/*
 * Keeps form controls and a ModuleConfig in step, in both directions. Binding walks a widget tree,
 * matches object names to fields, connects each input control to a handler for its kind and shows
 * the field's present state. After that the record's signals drive the showing methods, while the
 * controls' signals drive the user handlers, which write to the record and then emit userChanged.
 * Two guards keep the directions apart: m_showing silences controls while the record is being
 * shown, and the change source passed with each write lets the binder skip its own changes.
 */
#include "configbinder.h"

#include "config/moduleconfig.h"
#include "maxlengthvalidator.h"
#include "windows/owncolours.h"
#include "windows/palettes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>

namespace zel {

namespace {

const char *const EnabledWith = "enabledWith";

// A button of an exclusive pair cannot be unchecked while exclusive.
void setRadioChecked(QAbstractButton *button, bool checked)
{
    // While exclusivity is off, checking this button does not clear its partner, so the caller has
    // to set both buttons of a pair.
    if (button->isChecked() == checked)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

// Shows a text set by the program whole: the typing rules do not apply to it.
void setTextUnfiltered(QLineEdit *edit, const QString &text)
{
    // QLineEdit::setText() moves the cursor and drops the selection and undo history, so an
    // unchanged text is left alone.
    if (edit->text() == text)
        return;
    // The edit does not own its validator, so taking it off does not delete it and the same object
    // can be put back.
    const QValidator *validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(validator);
}

} // namespace

// The record is not owned and must outlive the use of the bound controls, since their handlers
// write through this pointer.
ConfigBinder::ConfigBinder(ModuleConfig *config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    connect(m_config, &ModuleConfig::fieldChanged, this, [this](Field field) {
        // The source is compared by address, so a change made by another binder on the same record
        // is still shown here.
        if (m_config->changeSource() != this)
            showValue(field);
    });
    connect(m_config, &ModuleConfig::entriesChanged, this, &ConfigBinder::showEntries);
    connect(m_config, &ModuleConfig::enabledChanged, this, &ConfigBinder::showEnabled);
    connect(m_config, &ModuleConfig::warningChanged, this, &ConfigBinder::showWarning);
    connect(m_config, &ModuleConfig::readGapChanged, this, &ConfigBinder::showReadGap);
}

ConfigBinder::~ConfigBinder() = default;

// Call it once for a widget tree: a second pass would connect the same controls again, and one
// edit would then be reported twice.
void ConfigBinder::bind(QWidget *root)
{
    // Companions come first because binding a control already shows its enabled state, which looks
    // them up.
    collectCompanions(root);
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren() returns descendants only, so the root is added by hand.
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        if (const std::optional<Field> field
            = ModuleConfig::fieldForObjectName(widget->objectName()))
            bindControl(*field, widget);
    }
}

// value() yields an empty Binding for an unknown field without adding one to the hash. The result
// is also null once the bound widget has been destroyed.
QWidget *ConfigBinder::control(Field field) const
{
    return m_bindings.value(int(field)).control;
}

// The palette itself is the state; no separate flag is kept. The control must not be null.
bool ConfigBinder::hasWarningColour(const QWidget *control) const
{
    return control->palette().color(QPalette::Base)
        == tintFor(QApplication::palette(control), WarningColour);
}

void ConfigBinder::collectCompanions(QWidget *root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            m_companions.insert(label->buddy(), label);
        const QString owner = widget->property(EnabledWith).toString();
        if (owner.isEmpty())
            continue;
        // The owner is searched below the root only; a name not found there is ignored. A label
        // may be entered twice, once through its buddy and once through the property.
        if (auto *control = root->findChild<QWidget *>(owner))
            m_companions.insert(control, widget);
    }
}

void ConfigBinder::bindControl(Field field, QWidget *control)
{
    const bool second
        = control->objectName() == QLatin1String(ModuleConfig::info(field).secondObjectName);
    // Both buttons of a pair lead to the same field, so whichever is found later completes the
    // entry made by the first.
    Binding &binding = m_bindings[int(field)];
    if (second)
        binding.second = control;
    else
        binding.control = control;
    applyHint(field, control);

    if (auto *edit = qobject_cast<QLineEdit *>(control))
        bindLineEdit(field, edit);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        bindComboBox(field, box);
    else if (auto *radio = qobject_cast<QRadioButton *>(control))
        bindRadio(field, radio, second);
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        bindCheckBox(field, check);
    showAll(field);
}

void ConfigBinder::applyHint(Field field, QWidget *control) const
{
    const QString hint = ModuleConfig::info(field).hint;
    if (!hint.isEmpty())
        control->setToolTip(hint);
}

void ConfigBinder::bindLineEdit(Field field, QLineEdit *edit)
{
    const FieldInfo &info = ModuleConfig::info(field);
    if (info.kind == FieldKind::Display)
        edit->setReadOnly(true);
    // A validator already set on the edit takes precedence, and a maximum length of 0 means no
    // limit.
    if (info.maxLength > 0 && !edit->validator())
        edit->setValidator(new MaxLengthValidator(edit, info.maxLength));
    // textChanged also fires when the program sets the text, which is why userEdited() has to
    // check m_showing.
    connect(edit, &QLineEdit::textChanged, this, [this, field] { userEdited(field); });
}

void ConfigBinder::bindComboBox(Field field, QComboBox *box)
{
    connect(box, &QComboBox::currentIndexChanged, this,
        [this, field](int index) { userChose(field, index); });
}

void ConfigBinder::bindCheckBox(Field field, QAbstractButton *box)
{
    connect(box, &QAbstractButton::toggled, this,
        [this, field](bool checked) { userChecked(field, checked); });
}

// If the user clicks the second button while the first is checked, the first toggles off and is
// ignored, then the second toggles on and calls userSetRadio(field, true).
void ConfigBinder::bindRadio(Field field, QAbstractButton *button, bool second)
{
    connect(button, &QAbstractButton::toggled, this, [this, field, second](bool checked) {
        // The pair's other button reports the change as well; one report is enough.
        if (checked)
            userSetRadio(field, second);
    });
}

// The enabled state is shown before the warning because a disabled widget cannot take the focus
// that a new warning gives.
void ConfigBinder::showAll(Field field)
{
    showEntries(field);
    showValue(field);
    showEnabled(field);
    showWarning(field);
    showReadGap(field);
}

void ConfigBinder::showValue(Field field)
{
    const Binding binding = m_bindings.value(int(field));
    if (!binding.control && !binding.second)
        return;
    // The rollback restores the former value on leaving the scope, so nested showing does not end
    // the guard early.
    const QScopedValueRollback<bool> showing(m_showing, true);
    const QString text = m_config->text(field);
    QWidget *control = binding.control;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        setTextUnfiltered(edit, text);
    } else if (auto *box = qobject_cast<QComboBox *>(control)) {
        box->setCurrentIndex(m_config->choiceIndex(field));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *bar = qobject_cast<QProgressBar *>(control)) {
        // Text that is not a number gives 0.
        bar->setValue(text.toInt());
    } else if (ModuleConfig::info(field).kind == FieldKind::RadioPair) {
        // This branch has to precede the general button branch, which would also match radio
        // buttons. It also serves a pair with only its second button bound, as the casts accept
        // null.
        const ModuleConfig::Radio state = m_config->radio(field);
        if (auto *first = qobject_cast<QAbstractButton *>(binding.control))
            setRadioChecked(first, state == ModuleConfig::Radio::First);
        if (auto *second = qobject_cast<QAbstractButton *>(binding.second))
            setRadioChecked(second, state == ModuleConfig::Radio::Second);
    } else if (auto *check = qobject_cast<QAbstractButton *>(control)) {
        check->setChecked(m_config->checked(field));
    }
}

void ConfigBinder::showEntries(Field field)
{
    auto *box = qobject_cast<QComboBox *>(control(field));
    if (!box)
        return;
    // clear() and addItems() move the current index and signal it; unguarded, those moves would be
    // stored as the user's choice.
    const QScopedValueRollback<bool> showing(m_showing, true);
    box->clear();
    box->addItems(m_config->entries(field));
    box->setCurrentIndex(m_config->choiceIndex(field));
    // The new items carry no icons, so the not-read mark has to be applied again.
    showReadGap(field);
}

void ConfigBinder::showEnabled(Field field)
{
    const Binding binding = m_bindings.value(int(field));
    const bool enabled = m_config->isEnabled(field);
    for (QWidget *control : { binding.control.data(), binding.second.data() }) {
        if (!control)
            continue;
        control->setEnabled(enabled);
        for (const QPointer<QWidget> &companion : m_companions.values(control)) {
            if (companion)
                companion->setEnabled(enabled);
        }
    }
}

void ConfigBinder::showWarning(Field field)
{
    QWidget *control = this->control(field);
    if (!control)
        return;
    const bool warning = m_config->hasWarning(field);
    // Acting only on a transition keeps a repeated signal from pulling the focus back to a control
    // the user has left.
    if (warning == hasWarningColour(control))
        return;
    setTint(control, QPalette::Base, warning ? WarningColour : QColor());
    if (warning)
        control->setFocus(Qt::OtherFocusReason);
}

void ConfigBinder::showReadGap(Field field)
{
    const Binding binding = m_bindings.value(int(field));
    if (!binding.control)
        return;
    const std::optional<ModuleConfig::ReadGap> gap = m_config->readGap(field);
    const QString hint = ModuleConfig::info(field).hint;
    QString tip = hint;
    if (gap) {
        const QString answer
            = gap->answer.isEmpty() ? tr("gave no answer") : tr("answered \"%1\"").arg(gap->answer);
        // Both arguments are replaced in one pass, so a "%1" inside the answer stays literal. For
        // the command AT+Z and an empty answer the tip reads "Not read from this module: AT+Z gave
        // no answer."
        tip = tr("Not read from this module: %1 %2.").arg(gap->command, answer);
        if (!hint.isEmpty())
            tip += u'\n' + hint;
    }
    // The mark is a shape, not a colour alone: a warning sign in or beside the control.
    const QIcon mark
        = gap ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon();
    for (QWidget *control : { binding.control.data(), binding.second.data() }) {
        if (!control)
            continue;
        control->setToolTip(tip);
        control->setAccessibleDescription(gap ? tip : QString());
        if (auto *box = qobject_cast<QComboBox *>(control)) {
            for (int i = 0; i < box->count(); ++i)
                box->setItemIcon(i, mark);
            // The placeholder shows when no entry is current, a case in which no item icon is
            // visible in the closed box.
            box->setPlaceholderText(gap ? tr("not read") : QString());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->setIcon(mark);
        }
    }
    if (auto *edit = qobject_cast<QLineEdit *>(binding.control.data()))
        showReadGapAction(field, edit, mark, tip);
}

void ConfigBinder::showReadGapAction(
    Field field, QLineEdit *edit, const QIcon &mark, const QString &tip)
{
    QPointer<QAction> &action = m_gapActions[int(field)];
    if (mark.isNull()) {
        // Deleting the action also removes it from the edit and clears the QPointer, so the next
        // gap creates a new one. Deleting null does nothing.
        delete action.data();
        return;
    }
    // An existing action is reused; otherwise each update would add another icon to the edit.
    if (!action) {
        action = new QAction(edit);
        action->setObjectName(QStringLiteral("notReadMark"));
        edit->addAction(action, QLineEdit::TrailingPosition);
    }
    action->setIcon(mark);
    action->setToolTip(tip);
}

void ConfigBinder::userEdited(Field field)
{
    if (m_showing)
        return;
    auto *edit = qobject_cast<QLineEdit *>(control(field));
    if (!edit)
        return;
    // Passing this as the source makes the fieldChanged handler skip the edit being typed in.
    m_config->setText(field, edit->text(), this);
    emit userChanged(field);
}

void ConfigBinder::userChose(Field field, int index)
{
    if (m_showing)
        return;
    m_config->setChoiceIndex(field, index, this);
    emit userChanged(field);
}

void ConfigBinder::userChecked(Field field, bool checked)
{
    if (m_showing)
        return;
    m_config->setChecked(field, checked, this);
    emit userChanged(field);
}

void ConfigBinder::userSetRadio(Field field, bool second)
{
    if (m_showing)
        return;
    m_config->setRadio(
        field, second ? ModuleConfig::Radio::Second : ModuleConfig::Radio::First, this);
    emit userChanged(field);
}

} // namespace zel
