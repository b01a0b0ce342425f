#pragma once

#include <QLabel>

namespace zel {

// A one-line label that never cuts its text off unseen: a text wider than the label ends in
// "..." and the whole of it is the tooltip (unless a tooltip of its own was set). text() is
// always the whole text; the label asks for no more width than a few characters.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    // The text as painted now.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace zel
