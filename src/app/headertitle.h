#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

namespace zel {

// The program's name in the black header: "ZEL-WIFI" in a blue gradient, "Config" in white and
// a small "WiFi ⇄ RS232". Painted as text rather than rasterised from a picture, so that it
// stays sharp at any scale and costs next to nothing at start-up.
class HeaderTitle : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderTitle(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Part
    {
        QString text;
        QFont font;
        int left = 0;
        int width = 0;
    };

    // Laid out once: the fonts have fixed pixel sizes.
    QList<Part> m_parts;
};

} // namespace zel
