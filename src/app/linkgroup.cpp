/*
 * Makes several widgets behave as one link by watching them all through a single event filter.
 * Enter and Leave set the shared hover flag and restyle every caption, while a left-button release
 * emits activated(), which the constructor connects to openWebAddress().
 */
#include "linkgroup.h"

#include "common/webaddress.h"
#include "windows/owncolours.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zel {

bool openWebAddress(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

LinkGroup::LinkGroup(const QUrl &url, Style normal, Style hover, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_normal(normal)
    , m_hover(hover)
{
    connect(this, &LinkGroup::activated, this, [](const QUrl &u) { openWebAddress(u); });
}

void LinkGroup::addPicture(QWidget *picture)
{
    track(picture);
}

void LinkGroup::addCaption(QLabel *caption)
{
    m_captions.append(caption);
    track(caption);
    // Restyles the whole group, so a caption added while the pointer is already over a member
    // starts in the hover style rather than waiting for the next Enter.
    applyStyle(m_hovered ? m_hover : m_normal);
}

void LinkGroup::track(QWidget *widget)
{
    widget->setCursor(Qt::PointingHandCursor);
    widget->setToolTip(m_url.toString());
    widget->installEventFilter(this);
}

bool LinkGroup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hovered = true;
        applyStyle(m_hover);
        break;
    case QEvent::Leave:
        m_hovered = false;
        applyStyle(m_normal);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit activated(m_url);
        break;
    default:
        break;
    }
    // The base filter returns false, so watching takes no event away: each widget still handles
    // its own hover and mouse events.
    return QObject::eventFilter(watched, event);
}

void LinkGroup::applyStyle(const Style &style)
{
    for (QLabel *caption : std::as_const(m_captions)) {
        QFont font = caption->font();
        font.setBold(style.bold);
        font.setUnderline(style.underline);
        caption->setFont(font);
        setTextColour(caption, style.colour);
    }
}

} // namespace zel
