#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace zel {

// A message set into the page, where the eye is: a sign, the words (wrapped, two lines held so
// that a change of length moves nothing below), room for actions and a close button. Hidden while
// there is nothing to say. Its colours come in pairs (a light background with its own dark text),
// the sign beside them, so that it reads on any desktop theme.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    // `name` and `textName` are the object names of the bar and of its words.
    NoticeBar(const QString &name, const QString &textName, QWidget *parent = nullptr);
    ~NoticeBar() override;

    // Shows `richText` as a warning (amber) or a piece of information (pale blue).
    void showMessage(bool warning, const QString &richText);
    QLabel *textLabel() const { return m_text; }

signals:
    void dismissClicked();

protected:
    // An action of the message, between the words and the close button.
    void addAction(QWidget *action);

private:
    QHBoxLayout *m_layout;
    QLabel *m_icon;
    QLabel *m_text;
    QToolButton *m_close;
};

} // namespace zel
