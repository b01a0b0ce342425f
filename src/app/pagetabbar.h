#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace zel {

// The tab bar of the main page control. Drawn by the style ("Win tabs style") or by the
// window itself: the selected tab white with its caption bold in red, the last tab's caption
// on two lines ("Tools" / "settings").
class PageTabBar : public QTabBar
{
    Q_OBJECT

public:
    static constexpr int TabHeight = 36;
    static constexpr int TabWidth = 90;

    explicit PageTabBar(QWidget *parent = nullptr);

    bool isOwnerDrawn() const { return m_ownerDrawn; }
    void setOwnerDrawn(bool ownerDrawn);
    // The text the window draws for a tab (two lines for the last tab).
    QString drawnText(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintOwnTab(QPainter &painter, int index) const;
    bool m_ownerDrawn = false;
};

// QTabWidget exposes setTabBar() only to subclasses.
class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);
    PageTabBar *pageTabBar() const { return m_bar; }

private:
    PageTabBar *m_bar;
};

// A tab sheet with a colour of its own, filling its whole area with it.
class TabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TabSheet(QWidget *parent = nullptr);
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);

private:
    QColor m_color;
};

} // namespace zel
