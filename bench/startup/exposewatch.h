#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Quits the application as soon as the watched window is first exposed on the screen.
class ExposeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)
            QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};
