#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace zel {

// The tab bar of the main page control. Drawn by the style ("Win tabs style") or by the
// window itself: the selected tab in the sheets' colour with its caption bold in red, the last
// tab's caption on two lines ("Tools" / "settings").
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

// A tab sheet filled with one colour of the palette around it (the window colour unless told
// otherwise), following that palette when it changes. On a dark palette it keeps the window
// colour: the
// style draws the frames of its controls a shade darker than that, which would not show on
// the darker base colour.
class TabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TabSheet(QWidget *parent = nullptr);
    QColor Color() const { return palette().color(QPalette::Window); }
    // The role the sheet is filled with on a light palette.
    void setColorRole(QPalette::ColorRole role);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColorRole();
    QPalette::ColorRole m_role = QPalette::Window;
};

} // namespace zel
