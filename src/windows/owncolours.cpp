#include "owncolours.h"

#include "palettes.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

namespace zel {

namespace {

const char *const KeeperName = "zelOwnColours";

// Lives as a child of its widget, holds what was asked for and applies it again when the
// palette around the widget changes.
class OwnColours : public QObject
{
public:
    explicit OwnColours(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
    {
        setObjectName(QString::fromLatin1(KeeperName));
        widget->installEventFilter(this);
    }

    static OwnColours *of(QWidget *widget)
    {
        auto *keeper = widget->findChild<OwnColours *>(
            QString::fromLatin1(KeeperName), Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new OwnColours(widget);
    }

    void setText(const QColor &colour) { m_text = colour; }
    void setTint(QPalette::ColorRole role, const QColor &tint) { m_tints.insert(role, tint); }

    void apply()
    {
        m_applying = true;
        QPalette pal = m_widget->palette();
        const QPalette around = m_widget->parentWidget() ? m_widget->parentWidget()->palette()
                                                         : QApplication::palette(m_widget);
        for (auto it = m_tints.cbegin(); it != m_tints.cend(); ++it) {
            const QColor tint = tintFor(around, it.value());
            pal.setColor(it.key(), tint.isValid() ? tint : around.color(it.key()));
        }
        m_widget->setPalette(pal);
        applyText();
        m_applying = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::PaletteChange && !m_applying)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void applyText()
    {
        QPalette pal = m_widget->palette();
        const QPalette around = m_widget->parentWidget() ? m_widget->parentWidget()->palette()
                                                         : QApplication::palette(m_widget);
        const QColor drawnOn = drawnBackground(m_widget);
        for (QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            pal.setColor(group, QPalette::WindowText,
                m_text.isValid() ? legibleOn(m_text, drawnOn)
                                 : around.color(group, QPalette::WindowText));
            pal.setColor(group, QPalette::Text,
                m_text.isValid() ? legibleOn(m_text, pal.color(group, QPalette::Base))
                                 : around.color(group, QPalette::Text));
        }
        m_widget->setPalette(pal);
    }

    QWidget *m_widget;
    QColor m_text;
    QHash<QPalette::ColorRole, QColor> m_tints;
    bool m_applying = false;
};

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    OwnColours *keeper = OwnColours::of(widget);
    keeper->setText(colour);
    keeper->apply();
}

void setTint(QWidget *widget, QPalette::ColorRole role, const QColor &lightTint)
{
    OwnColours *keeper = OwnColours::of(widget);
    keeper->setTint(role, lightTint);
    keeper->apply();
}

QColor drawnBackground(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

} // namespace zel
