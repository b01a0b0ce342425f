// Writes one PNG of the main window per tab, at each requested size, so that anyone can look
// at what the program shows without clicking through it.
//
//   zelwifi-screenshots OUTDIR [WIDTHxHEIGHT ...]
#include "app/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

namespace {

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return {};
    return { parts[0].toInt(), parts[1].toInt() };
}

QString slug(const QString &tabText)
{
    QString s = tabText.toLower();
    s.replace(QStringLiteral(" / "), QStringLiteral("-"));
    s.replace(u' ', u'-');
    return s;
}

void shoot(zel::TForm1 &window, const QDir &out, const QSize &size, const QString &suffix)
{
    window.resize(size);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PC"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QString name = QStringLiteral("%1-%2x%3%4.png")
                                 .arg(slug(tabs->tabText(i)))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(suffix);
        window.grab().save(out.filePath(name));
        QTextStream(stdout) << out.filePath(name) << Qt::endl;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: zelwifi-screenshots OUTDIR [WIDTHxHEIGHT ...]\n";
        return 2;
    }
    QDir out(args.front());
    out.mkpath(QStringLiteral("."));
    QList<QSize> sizes;
    for (const QString &arg : args.mid(1))
        sizes << parseSize(arg);
    if (sizes.isEmpty())
        sizes = { QSize(800, 628), QSize(1280, 800) };

    zel::TForm1 window;
    window.show();
    QApplication::processEvents();
    for (const QSize &size : std::as_const(sizes))
        shoot(window, out, size, QString());
    // The same tabs drawn by the window itself ("Win tabs style" unticked).
    window.findChild<QCheckBox *>(QStringLiteral("cbWinTabsStyle"))->setChecked(false);
    shoot(window, out, sizes.front(), QStringLiteral("-owner-drawn"));
    return 0;
}
