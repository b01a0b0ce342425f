#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

namespace zel {

// The UDP tab's choice of the groups to write (ComboBox2): a drop-down list whose items each
// carry a flag, drawn as a flat check box before the item text, in the list and in the closed
// box alike. Picking an item only reports it (itemPicked()); the owner turns its flag over and
// shows it with setFlag(), so the flags live with the write, not with the widget.
class GroupChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    // The check box spans 1 to 14 pixels right of the item's left edge; the text starts at 16.
    static constexpr int BoxLeft = 1;
    static constexpr int BoxRight = 14;
    static constexpr int TextLeft = 16;

    explicit GroupChoiceBox(QWidget *parent = nullptr);

    void setFlag(int index, bool set);
    bool flag(int index) const;

    // Draws one item: background, the flat box ticked exactly when the flag is set, the text.
    static void drawItem(QPainter &painter, const QRect &rect, const QString &text, bool flag,
        const QPalette &palette, bool highlighted);

signals:
    void itemPicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws the list's items as the box draws its current one.
class GroupChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

} // namespace zel
