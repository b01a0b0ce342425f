#include "statuspanel.h"

#include "elidedlabel.h"
#include "rastericon.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace zel {

namespace {
constexpr int IconSize = 16;
}

StatusImageList::StatusImageList()
{
    const qreal ratio = qApp->devicePixelRatio();
    // A picture that fails to load still takes its place as a null pixmap, so later indexes do not
    // shift.
    for (int i = 0; i < 3; ++i)
        m_pixmaps.append(rasterPixmap(QStringLiteral("status%1").arg(i), IconSize, ratio));
}

const StatusImageList &StatusImageList::instance()
{
    // Built on the first call, which must come after the application object exists, as pixmaps and
    // the screen ratio depend on it.
    static const StatusImageList images;
    return images;
}

QPixmap StatusImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_pixmaps[index];
}

StatusBarPanel::StatusBarPanel(const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_icon(new QLabel(this))
    , m_label(new ElidedLabel(caption, this))
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(4);
    m_icon->setFixedSize(IconSize, IconSize);
    layout->addWidget(m_icon);
    layout->addWidget(m_label, 1);
    m_label->setEnabled(false);
    SetStatusIcon(StatusImageList::instance(), 0, this);
}

void StatusBarPanel::setHighlighted(bool white)
{
    QPalette pal = palette();
    // A fresh QPalette gives the application's window colour; the panel's own palette may still
    // hold the white.
    pal.setColor(QPalette::Window, white ? QColor(Qt::white) : QPalette().color(QPalette::Window));
    setPalette(pal);
}

void SetStatusIcon(const StatusImageList &images, int index, StatusBarPanel *panel)
{
    panel->m_icon->setPixmap(images.pixmap(index));
    panel->m_imageIndex = index;
}

} // namespace zel
