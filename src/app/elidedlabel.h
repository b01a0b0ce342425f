#pragma once

#include <QLabel>

namespace zel {

// A one-line plain-text label that never asks for more room than it is given: a text longer
// than its width is drawn cut short with an ellipsis (at its end, or in its middle for paths,
// whose ends tell them apart), and its tooltip then shows the whole text unless a tooltip of its
// own is set. text() and the accessible name stay the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    Qt::TextElideMode elideMode() const { return m_mode; }
    // The text as drawn at the label's present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    Qt::TextElideMode m_mode;
};

} // namespace zel
