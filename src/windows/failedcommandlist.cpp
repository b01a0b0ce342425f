/*
 * Gives the combo box its own accessible interface, so that the selected command is reported as
 * its value while other texts, the name included, come from the ordinary widget interface. The
 * constructor registers a factory with Qt, which then calls it with objects that need an
 * interface; the factory answers for this class and declines others. The interface also offers the
 * popup view as its one child and an action that opens it.
 */
#include "failedcommandlist.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace zel {

namespace {

class FailedCommandListAccessible : public QAccessibleWidget
{
public:
    explicit FailedCommandListAccessible(FailedCommandList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The popup list, as a combo box offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    FailedCommandList *list() const { return static_cast<FailedCommandList *>(widget()); }
};

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<FailedCommandList *>(object))
        return new FailedCommandListAccessible(list);
    // Null tells Qt that this factory does not serve the object, so the lookup goes on elsewhere.
    return nullptr;
}

} // namespace

FailedCommandList::FailedCommandList(QWidget *parent)
    : QComboBox(parent)
{
    // A local static is initialised once, so further lists do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zel
