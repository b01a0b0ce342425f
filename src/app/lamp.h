#pragma once

#include <QFrame>

namespace zel {

// The small coloured status lamp that sits in the blank start of a group box's caption. Its
// state is told in words as well (accessible name and hint, "RS232: port open"), for screen
// readers and for users who cannot tell its colours apart.
class StatusLamp : public QFrame
{
    Q_OBJECT

public:
    // `caption` names the link the lamp stands for ("RS232").
    explicit StatusLamp(const QString &caption, QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    // Shows `color` and says `state` ("port open").
    void setState(const QColor &color, const QString &state);

    // Places the lamp in the blank run that begins the title of `box` (its parent), keeping
    // clear of the title's text.
    void placeInCaption();

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_caption;
    QColor m_color;
};

} // namespace zel
