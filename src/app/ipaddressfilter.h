#pragma once

#include <QValidator>

class QLineEdit;

namespace zel {

// The input rule of an address edit: only digits, "." and backspace get in, whether typed,
// pasted or dropped. Keys held with Ctrl are dropped as the control characters they stand for,
// so a paste or cut by shortcut has no effect; editing and navigation keys (Delete, arrows,
// Home, End, Tab, Enter) keep working.
class IpAddressFilter : public QValidator
{
    Q_OBJECT

public:
    // Installs itself on `edit` as its validator and key filter.
    explicit IpAddressFilter(QLineEdit *edit);

    State validate(QString &input, int &pos) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zel
