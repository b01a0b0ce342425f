#pragma once

#include "components/tvxcomport.h"

#include <QComboBox>

namespace zel {

class AbstractComPort;

// The port box: editable (a device path may be typed), and it asks for a fresh list of ports
// each time it drops down. Each port in the list shows its device path (what goes into the box
// and is opened), and below it the adapter's description and its /dev/serial/by-id name.
class PortComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum Role { DescriptionRole = Qt::UserRole + 1, ByIdRole };

    explicit PortComboBox(QWidget *parent = nullptr);

    void showPopup() override
    {
        emit aboutToDropDown();
        QComboBox::showPopup();
    }

    // The list replaced by the ports `port` offers; what is typed stays.
    void refill(AbstractComPort &port);
    void setPorts(const QList<ComPortEntry> &entries);

    // The ports `port` offers, with what the system says of them where it is the PC's own.
    static QList<ComPortEntry> portsOf(AbstractComPort &port);
    // What a first start puts in the box: a USB adapter if there is one, else the first port,
    // else nothing.
    static QString firstFound(const QList<ComPortEntry> &entries);
    // `stored` unless it is empty (a first start), then firstFound().
    static QString storedOrFirstFound(const QString &stored, AbstractComPort &port);

signals:
    void aboutToDropDown();
};

} // namespace zel
