#include "sharedplacement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

namespace zel {

namespace {

bool isTabStopOf(const QWidget *widget, const QWidget *window)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->window() == window;
}

QList<QWidget *> tabStops(QWidget *widget)
{
    QList<QWidget *> stops;
    if (isTabStopOf(widget, widget->window()))
        stops << widget;
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (isTabStopOf(child, widget->window()))
            stops << child;
    }
    return stops;
}

// setTabOrder() ignores widgets that take no focus, such as labels, and widgets of other
// windows, such as the popup lists of combo boxes.
QWidget *previousTabStop(QWidget *widget)
{
    QWidget *previous = widget->previousInFocusChain();
    while (previous != widget && !isTabStopOf(previous, widget->window()))
        previous = previous->previousInFocusChain();
    return previous;
}

} // namespace

void placeShared(QWidget *widget, QBoxLayout *slot, QLabel *label, QWidget *nextInFocus)
{
    if (slot->indexOf(widget) < 0) {
        // The tab it leaves no longer names it.
        const QList<QLabel *> labels = widget->window()->findChildren<QLabel *>();
        for (QLabel *other : labels) {
            if (other->buddy() == widget)
                other->setBuddy(nullptr);
        }
        slot->addWidget(widget);
    }
    widget->show();
    if (label)
        label->setBuddy(widget);

    QWidget *previous = previousTabStop(nextInFocus);
    for (QWidget *stop : tabStops(widget)) {
        if (stop != previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

} // namespace zel
