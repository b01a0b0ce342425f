#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ToolsPage;
}

namespace zel {

class LinkGroup;
class ProfileBackup;
class ProfilesPanel;

// The "Tools / settings" tab: options, profiles, tools, and the module, shop and guide links.
class ToolsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ToolsPage(QWidget *parent = nullptr);
    ~ToolsPage() override;

    LinkGroup *shopLink() const { return m_shop; }
    LinkGroup *guideLink() const { return m_guide; }

    // " Profiles Backup ": "Save" and "Load" work on `backup`.
    void bindProfiles(ProfileBackup &backup);
    ProfilesPanel *profiles() const { return m_profiles; }

    // "html2c": a new converter window (its module is loaded on first use).
    void ShowHtml2cWindow();

signals:
    // "Win tabs style": true for tabs drawn by the system.
    void winTabsStyleChanged(bool systemDrawn);
    // A profile save, load or restore ended: what happened, for the status bar.
    void profileEnded(const QString &text);
    // The ping target was edited (and stored).
    void pingTargetChanged();

private:
    void setupPingTarget();
    void setupLanguage();
    void setupLinks();

    std::unique_ptr<Ui::ToolsPage> m_ui;
    LinkGroup *m_shop = nullptr;
    LinkGroup *m_guide = nullptr;
    ProfilesPanel *m_profiles = nullptr;
};

} // namespace zel
