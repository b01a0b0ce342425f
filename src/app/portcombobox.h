#pragma once

#include "components/tvxcomport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace zel {

class AbstractComPort;

// The port box: editable (a device path may be typed), and it asks for a fresh list of ports
// each time it drops down. Each port in the list shows its device path (what goes into the box
// and is opened), and below it the adapter's description and its /dev/serial/by-id name. The
// list is as wide as its longest port, and a path longer than the box shows whole in the box's
// tooltip.
class PortComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum Role { DescriptionRole = Qt::UserRole + 1, ByIdRole };

    explicit PortComboBox(QWidget *parent = nullptr);

    void showPopup() override;

    // The list replaced by the ports `port` offers; what is typed stays.
    void refill(AbstractComPort &port);
    void setPorts(const QList<ComPortEntry> &entries);

    // The ports `port` offers, with what the system says of them where it is the PC's own.
    static QList<ComPortEntry> portsOf(AbstractComPort &port);
    // What a first start puts in the box: a USB adapter if there is one, else the first port,
    // else nothing.
    static QString firstFound(const QList<ComPortEntry> &entries);

    // Whether the text in the box is wider than the box shows.
    bool isTextCut() const
    {
        const QLineEdit *edit = lineEdit();
        return edit
            && edit->fontMetrics().horizontalAdvance(edit->text())
            > edit->contentsRect().width() - 4;
    }

signals:
    void aboutToDropDown();

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && isTextCut()) {
            const QString hint = toolTip().isEmpty()
                ? currentText()
                : toolTip() + QStringLiteral("\n") + currentText();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), hint, this);
            return true;
        }
        return QComboBox::event(event);
    }

private:
    // The list shows two lines a port from its first drop-down on; making the list view waits
    // until then.
    bool m_twoLineList = false;
};

} // namespace zel
