/*
 * Turns a line edit into a masked one with a checkable action at its trailing end; the action's
 * checked state picks the echo mode, and its icon is drawn at run time in the edit's text colour.
 */
#include "passwordreveal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace zel {

namespace {

constexpr int IconSize = 16;

QIcon eyeIcon(const QColor &colour)
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.4));
    QPainterPath lids;
    // Both curves join the corners (1.5, 8) and (14.5, 8). Control points at y 1 and y 15 pull
    // them halfway, so the lids peak at y 4.5 and 11.5, inside the 16 pixel square.
    lids.moveTo(1.5, 8);
    lids.quadTo(8, 1, 14.5, 8);
    lids.quadTo(8, 15, 1.5, 8);
    painter.drawPath(lids);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    return QIcon(pixmap);
}

QString showPasswordText()
{
    return QCoreApplication::translate("zel::PasswordReveal", "Show password");
}

} // namespace

QAction *addPasswordReveal(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    auto *reveal
        = new QAction(eyeIcon(edit->palette().color(QPalette::Text)), showPasswordText(), edit);
    // The name is taken from the edit once, here, so the edit needs its own object name before
    // this call: "edtKey" gives "edtKeyReveal".
    reveal->setObjectName(edit->objectName() + QStringLiteral("Reveal"));
    reveal->setCheckable(true);
    reveal->setToolTip(showPasswordText());
    QObject::connect(reveal, &QAction::toggled, edit,
        [edit](bool shown) { edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    edit->addAction(reveal, QLineEdit::TrailingPosition);
    return reveal;
}

} // namespace zel
