#pragma once

#include <QValidator>

class QLineEdit;

namespace zel {

// Limits what the user can type or paste into an edit to a number of characters, while a text
// set by the program (a reply, a profile) is taken whole even when it is longer: QLineEdit's
// own maxLength would cut such a text. Input that would grow the text beyond the limit is cut
// back to fit, as pasting into a limited edit does; a text already over the limit can shrink
// but not grow.
class MaxLengthValidator : public QValidator
{
    Q_OBJECT

public:
    MaxLengthValidator(QLineEdit *edit, int maxLength);

    int maxLength() const { return m_maxLength; }
    State validate(QString &input, int &pos) const override;

private:
    int m_maxLength;
    // The text before the change being validated (the edit already holds the new one).
    QString m_last;
};

} // namespace zel
