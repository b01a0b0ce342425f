#pragma once

#include <QFrame>

namespace zel {

// The maker's panel at the top right: a pale blue wash with a thin blue frame on a light
// palette, a dark blue one on a dark palette, so that its captions (in the palette's text
// colours) read on either.
class AboutPanel : public QFrame
{
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent = nullptr);

    struct Colours
    {
        QColor top;
        QColor bottom;
        QColor frame;
    };
    static Colours colours(const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPalette around() const;
    void followPalette();
};

} // namespace zel
