#pragma once

#include <QComboBox>

namespace zel {

// The port box: editable (a device path may be typed), and it asks for a fresh list of ports
// each time it drops down.
class PortComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        emit aboutToDropDown();
        QComboBox::showPopup();
    }

signals:
    void aboutToDropDown();
};

} // namespace zel
