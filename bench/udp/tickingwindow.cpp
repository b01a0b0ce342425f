// The reference for the idle CPU of zelwifi-config with its link countdown running: a bare Qt
// window with six tabs whose first page shows, in a group box, a 64 px pie gauge and a label of
// fixed size that change once a second, as the countdown's do. Nothing else runs.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int Seconds = 95;

class Pie : public QWidget
{
public:
    void setLeft(int left)
    {
        m_left = left;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(1, 1, width() - 2, height() - 2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawEllipse(disc);
        painter.setBrush(QColor(128, 200, 255));
        painter.drawPie(disc, 90 * 16, -360 * 16 * m_left / Seconds);
    }

private:
    int m_left = Seconds;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTabWidget tabs;
    auto *page = new QWidget;
    tabs.addTab(page, QStringLiteral("UDP"));
    for (const char *name : { "Terminal", "STA", "AP", "Common", "Tools" })
        tabs.addTab(new QWidget, QLatin1String(name));
    auto *box = new QGroupBox;
    (new QVBoxLayout(page))->addWidget(box);
    auto *column = new QVBoxLayout(box);
    auto *pie = new Pie;
    pie->setFixedSize(64, 64);
    auto *label = new QLabel;
    label->setFixedSize(label->fontMetrics().horizontalAdvance(QStringLiteral("888 sec")),
        label->sizeHint().height());
    column->addWidget(pie);
    column->addWidget(label);
    column->addStretch();
    tabs.resize(800, 628);
    tabs.show();

    int left = Seconds;
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        left = left > 10 ? left - 1 : Seconds;
        pie->setLeft(left);
        label->setText(QString::number(left) + QStringLiteral(" sec"));
    });
    tick.start();
    return app.exec();
}
