#include "headertitle.h"

#include "fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace zel {

namespace {

constexpr QColor Blue(126, 146, 211);
constexpr QColor PaleBlue(201, 212, 245);
constexpr int Baseline = 28;
constexpr int Gap = 8;

struct Part
{
    QString text;
    QFont font;
};

QList<Part> parts()
{
    QFont name = designFont(QStringLiteral("Tahoma"), 21);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return { { QStringLiteral("ZEL-WIFI"), name },
        { QStringLiteral("Config"), designFont(QStringLiteral("Tahoma"), 19) },
        { QStringLiteral("WiFi \u21c4 RS232"), designFont(QStringLiteral("Tahoma"), 10) } };
}

} // namespace

HeaderTitle::HeaderTitle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("ZEL-WIFI Config"));
}

QSize HeaderTitle::sizeHint() const
{
    int width = 4;
    for (const Part &part : parts())
        width += QFontMetrics(part.font).horizontalAdvance(part.text) + Gap;
    return { width, 41 };
}

void HeaderTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int x = 4;
    const QList<Part> all = parts();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Part &part = all[i];
        const int advance = QFontMetrics(part.font).horizontalAdvance(part.text);
        painter.setFont(part.font);
        if (i == 0) {
            QLinearGradient gradient(x, 0, x + advance, 0);
            gradient.setColorAt(0, Blue);
            gradient.setColorAt(1, PaleBlue);
            painter.setPen(QPen(QBrush(gradient), 1));
        } else {
            painter.setPen(i == 1 ? QColor(Qt::white) : Blue);
        }
        painter.drawText(x, Baseline, part.text);
        x += advance + Gap;
    }
}

} // namespace zel
