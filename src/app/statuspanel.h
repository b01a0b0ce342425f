#pragma once

#include "elidedlabel.h"

#include <QFrame>
#include <QPixmap>
#include <QVector>

class QLabel;

namespace zel {

// The images of the status panels: 0 inactive, 1 active, 2 AT mode left.
class StatusImageList
{
public:
    static const StatusImageList &instance();
    int count() const { return int(m_pixmaps.size()); }
    QPixmap pixmap(int index) const;

private:
    StatusImageList();
    QVector<QPixmap> m_pixmaps;
};

// One of the UDP, COM and AT panels of the status bar: a 16 x 16 icon and a caption, as wide as
// the caption needs up to a limit; a caption wider than that (a long device path) is cut in the
// middle and shown whole in its tooltip.
// Its background is the window colour while the link it shows is down, the base colour (white
// on a light palette) while it is up.
class StatusBarPanel : public QFrame
{
    Q_OBJECT

public:
    StatusBarPanel(const QString &caption, QWidget *parent = nullptr);

    QLabel *icon() const { return m_icon; }
    ElidedLabel *label() const { return m_label; }
    QSize sizeHint() const override;
    void setHighlighted(bool highlighted);
    int imageIndex() const { return m_imageIndex; }

private:
    friend void SetStatusIcon(const StatusImageList &, int, StatusBarPanel *);
    QLabel *m_icon;
    ElidedLabel *m_label;
    int m_imageIndex = 0;
};

// Replaces the picture of a status panel's icon with image `index` of the list.
void SetStatusIcon(const StatusImageList &images, int index, StatusBarPanel *panel);

} // namespace zel
