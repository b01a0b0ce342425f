#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zel {

// Holds back what a window does not need for its first picture: `step` runs once, posted from
// the window's first paint, so that it begins only after that picture has reached the screen.
// It goes with the window.
class AfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    AfterFirstPaint(QWidget *window, std::function<void()> step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void()> m_step;
};

} // namespace zel
