/*
 * Guards a line edit in two layers that share one rule, ModuleConfig::ipAddressKeyAllowed. The
 * event filter swallows unwanted keys before the edit sees them, and validate strips what arrives
 * by another route, such as a drop.
 */
#include "ipaddressfilter.h"

#include "config/moduleconfig.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zel {

namespace {

bool isPrintable(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() != 0x7f;
}

// A key that the edit would take as a character the filter does not allow.
bool dropped(const QKeyEvent *key)
{
    const bool control = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // AltGr can be reported as Ctrl+Alt, so with Alt held the key is judged by its text below, not
    // dropped as a Ctrl chord.
    const bool altGr = key->modifiers() & Qt::AltModifier;
    if (control && !altGr && key->key() >= Qt::Key_Space && key->key() <= Qt::Key_AsciiTilde)
        return true;
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
        return true;
    const QString text = key->text();
    for (QChar c : text) {
        if (isPrintable(c) && !ModuleConfig::ipAddressKeyAllowed(c))
            return true;
    }
    return false;
}

} // namespace

IpAddressFilter::IpAddressFilter(QLineEdit *edit)
    : QValidator(edit)
{
    edit->setValidator(this);
    edit->installEventFilter(this);
}

QValidator::State IpAddressFilter::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    // The cursor steps back once for each character removed before it: "1a2b" with pos 3 becomes
    // "12" with pos 2.
    int keptPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (ModuleConfig::ipAddressKeyAllowed(input[i]))
            kept += input[i];
        else if (i < pos)
            --keptPos;
    }
    input = kept;
    pos = keptPos;
    // Invalid would make the edit refuse the whole change; this way the permitted characters still
    // go in.
    return Acceptable;
}

bool IpAddressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && dropped(static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::ShortcutOverride && dropped(static_cast<QKeyEvent *>(event))) {
        // Keep window shortcuts from taking the key: it is swallowed here.
        event->accept();
        return true;
    }
    return QValidator::eventFilter(watched, event);
}

} // namespace zel
