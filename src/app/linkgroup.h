#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVector>

class QLabel;
class QWidget;

namespace zel {

// Opens an address in the default browser; only http and https are ever handed on, so a
// tampered setting cannot make the program launch a local file or another scheme handler.
bool openWebAddress(const QUrl &url);

// Widgets that together form one link (a picture and its captions): hovering any of them
// restyles the captions, a click on any of them opens the address.
class LinkGroup : public QObject
{
    Q_OBJECT

public:
    struct Style
    {
        QColor colour; // as on a light palette; none: the palette's text colour
        bool bold = false;
        bool underline = false;
    };

    LinkGroup(const QUrl &url, Style normal, Style hover, QObject *parent = nullptr);

    void addPicture(QWidget *picture);
    void addCaption(QLabel *caption);
    QUrl url() const { return m_url; }
    bool isHovered() const { return m_hovered; }

signals:
    void activated(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void track(QWidget *widget);
    void applyStyle(const Style &style);

    QUrl m_url;
    Style m_normal;
    Style m_hover;
    QVector<QLabel *> m_captions;
    bool m_hovered = false;
};

} // namespace zel
