#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace zel {

// The port box: editable (a device path may be typed), and it asks for a fresh list of ports
// each time it drops down. Its list is as wide as its longest port, and a path longer than the
// box shows whole in the box's tooltip.
class PortComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        emit aboutToDropDown();
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth()
            + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
        QComboBox::showPopup();
    }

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
};

} // namespace zel
