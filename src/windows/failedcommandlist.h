#pragma once

#include <QComboBox>

namespace zel {

// The progress dialog's drop-down list of the commands that failed. A plain combo box on Linux
// gives assistive technology its current entry as its name once it has entries, so a screen
// reader would announce "AT+WMODE" instead of what the list is; this one keeps its accessible
// name and reports the selected command as its value.
class FailedCommandList : public QComboBox
{
    Q_OBJECT

public:
    explicit FailedCommandList(QWidget *parent = nullptr);
};

} // namespace zel
