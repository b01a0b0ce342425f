#include "controltext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace zel::test {

QString shownText(const QWidget &root, const QString &name)
{
    if (name == u"rbSTADHCP") {
        if (root.findChild<QRadioButton *>(QStringLiteral("rbSTAstaticIP"))->isChecked())
            return QStringLiteral("static");
        return root.findChild<QRadioButton *>(name)->isChecked() ? QStringLiteral("dhcp") : QString();
    }
    QWidget *control = root.findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(control))
        return box->currentText();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *bar = qobject_cast<QProgressBar *>(control))
        return QString::number(bar->value());
    return QStringLiteral("<no control %1>").arg(name);
}

} // namespace zel::test
