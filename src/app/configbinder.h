#pragma once

#include "config/configfield.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace zel {

class ModuleConfig;

// Binds controls to the fields of a ModuleConfig, both ways: a control is found by its
// objectName (the field's name) and shows the field's value, entries, enabled state and
// warning mark; what the user does in it goes into the record at once. Values shown from the
// record never flow back, and the user's own changes are not shown again, so there are no
// echo loops and an edit keeps its cursor.
//
// Labels whose buddy is a control, and widgets whose property "enabledWith" names it, are
// enabled and disabled with it. A field not read from this module carries a warning sign (in a
// line edit, on the entries of a list, on radio buttons) and a tool tip naming the command and
// the module's answer. The hint (tool tip) and typing limit come from the record's
// field table.
class ConfigBinder : public QObject
{
    Q_OBJECT

public:
    static constexpr QColor WarningColour { 255, 215, 215 };

    explicit ConfigBinder(ModuleConfig *config, QObject *parent = nullptr);
    ~ConfigBinder() override;

    // Binds every control under `root` (the root included) that names a field.
    void bind(QWidget *root);

    ModuleConfig *config() const { return m_config; }
    // The control of a field (the first button of a radio pair), or nullptr when unbound.
    QWidget *control(Field field) const;
    bool hasWarningColour(const QWidget *control) const;

signals:
    // The user changed a field through its control; the record already holds the value. The
    // change handlers that run only on the user's changes hang on this.
    void userChanged(zel::Field field);

private:
    struct Binding
    {
        QPointer<QWidget> control;
        QPointer<QWidget> second; // rbSTAstaticIP
    };

    void bindControl(Field field, QWidget *control);
    void bindLineEdit(Field field, QLineEdit *edit);
    void bindComboBox(Field field, QComboBox *box);
    void bindCheckBox(Field field, QAbstractButton *box);
    void bindRadio(Field field, QAbstractButton *button, bool second);
    void collectCompanions(QWidget *root);
    void applyHint(Field field, QWidget *control) const;

    void showValue(Field field);
    void showEntries(Field field);
    void showEnabled(Field field);
    void showWarning(Field field);
    void showReadGap(Field field);
    void showReadGapAction(Field field, QLineEdit *edit, const QIcon &mark, const QString &tip);
    void showAll(Field field);

    void userEdited(Field field);
    void userChose(Field field, int index);
    void userChecked(Field field, bool checked);
    void userSetRadio(Field field, bool second);

    ModuleConfig *m_config;
    QHash<int, Binding> m_bindings;
    // Widgets enabled together with a control: its buddy labels and declared companions.
    QMultiHash<const QWidget *, QPointer<QWidget>> m_companions;
    // The not-read marks of line edits.
    QHash<int, QPointer<QAction>> m_gapActions;
    // Set while the record's value is being shown, so that the control's signals are ignored.
    bool m_showing = false;
};

} // namespace zel
