#include "terminalview.h"

#include "fonts.h"
#include "uihelpers.h"

#include <QTextBlock>

namespace zel {

TerminalView::TerminalView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(LeftMargin, 0, 0, 0);
    setFont(designFont(QStringLiteral("Consolas"), 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0, 128, 255));
    setPalette(pal);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TerminalView::appendLine(const QString &line, const QColor &colour, const QString &fontName,
    int pointSize)
{
    const QString family = fontName.isEmpty() ? QStringLiteral("Consolas") : fontName;
    AddToTerminal(this, line, QString(), pointSize, family, QFont::StyleNormal, colour);
}

QStringList TerminalView::lines() const
{
    QStringList out;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        out << b.text();
    if (out.size() == 1 && out.front().isEmpty())
        out.clear();
    return out;
}

} // namespace zel
