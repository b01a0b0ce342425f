#pragma once

#include <QFrame>

namespace zel {

// The small coloured status lamp that sits in the blank start of a group box's caption.
class StatusLamp : public QFrame
{
    Q_OBJECT

public:
    explicit StatusLamp(QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

private:
    QColor m_color;
};

} // namespace zel
