#include "maxlengthvalidator.h"

#include <QLineEdit>

namespace zel {

MaxLengthValidator::MaxLengthValidator(QLineEdit *edit, int maxLength)
    : QValidator(edit)
    , m_maxLength(maxLength)
    , m_last(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_last = text; });
}

QValidator::State MaxLengthValidator::validate(QString &input, int &pos) const
{
    const qsizetype allowed = qMax<qsizetype>(m_maxLength, m_last.size());
    if (m_maxLength <= 0 || input.size() <= allowed)
        return Acceptable;
    // The inserted characters end at the cursor: drop the ones that do not fit.
    const qsizetype excess = input.size() - allowed;
    if (pos < excess)
        return Invalid;
    input.remove(pos - excess, excess);
    pos -= int(excess);
    return Acceptable;
}

} // namespace zel
