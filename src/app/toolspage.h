#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ToolsPage;
}

namespace zel {

class LinkGroup;

// The "Tools / settings" tab: options, and the module, shop and guide links.
class ToolsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ToolsPage(QWidget *parent = nullptr);
    ~ToolsPage() override;

    LinkGroup *shopLink() const { return m_shop; }
    LinkGroup *guideLink() const { return m_guide; }

    // "html2c": a new converter window (its module is loaded on first use).
    void ShowHtml2cWindow();

signals:
    // "Win tabs style": true for tabs drawn by the system.
    void winTabsStyleChanged(bool systemDrawn);
    // The ping target was edited (and stored).
    void pingTargetChanged();

private:
    void setupPingTarget();
    void setupLinks();

    std::unique_ptr<Ui::ToolsPage> m_ui;
    LinkGroup *m_shop = nullptr;
    LinkGroup *m_guide = nullptr;
};

} // namespace zel
