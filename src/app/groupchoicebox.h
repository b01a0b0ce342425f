#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

namespace zel {

// The UDP tab's choice of the groups to write (ComboBox2): a drop-down list whose items each
// carry a flag, drawn as a flat check box before the item text. The closed box shows what is
// ticked ("AP + STA", "none"). Picking an item only reports it (itemPicked()); the owner turns
// its flag over and shows it with setFlag(), so the flags live with the write, not with the
// widget.
//
// The list stays open while items are ticked: a click on an item or Space picks it, Enter,
// Escape or a click outside closes the list. It opens below the box, never with an item under
// the pointer, and the release of the click that opened it picks nothing. Arrow keys, letters
// and the wheel over the closed box never pick (they would tick a group unseen): arrows open
// the list.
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
    // What the closed box shows: the ticked items joined by " + ", or "none".
    QString faceText() const;

    // Draws one item: background, the flat box ticked exactly when the flag is set, the text.
    static void drawItem(QPainter &painter, const QRect &rect, const QString &text, bool flag,
        const QPalette &palette, bool highlighted);

    void showPopup() override;
    QSize sizeHint() const override;

signals:
    void itemPicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool listMouseEvent(QEvent *event);
    bool listKeyEvent(QKeyEvent *event);
    void pick(int index);
    void placeListBelow();
    void announceFace();

    // The row a press in the open list began on; none until a press there.
    int m_pressedRow = -1;
};

// Draws the list's items as the box draws its current one.
class GroupChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    // Rows a little taller than the text: each is a target to click several times over.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace zel
