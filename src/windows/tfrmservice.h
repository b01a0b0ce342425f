#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TfrmService;
}

namespace zel {

class ModuleCore;
class Scheduler;
class ServiceSteps;
class SettingsAccess;

// The service window ("ZEL-WIFI Service mode"): the numbered steps of preparing a module on the
// service bench, each a button that runs a ServiceSteps operation on the main window's link and
// configuration. A top-level window of its own (its own task-bar entry, not kept above the main
// window) that never keeps the program running once the main window has closed. It deletes
// itself when closed; closing it ends the service mode.
class TfrmService : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize { 490, 611 };

    // The profile fields start from `settings` and are stored there as they are edited.
    TfrmService(ModuleCore &core, Scheduler &scheduler, SettingsAccess &settings,
        std::function<void()> startLink);
    ~TfrmService() override;

    ServiceSteps &steps() const { return *m_steps; }

    // Asks before a step that restarts or resets the module (its text and caption); true goes
    // on. Without one, such steps are not taken.
    using Confirm = std::function<bool(const QString &text, const QString &caption)>;
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

signals:
    // The main window shows an information box with this text and title.
    void informationRequested(const QString &text, const QString &title);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void styleSteps();
    void connectSteps();
    void connectFields();
    void Button1Click();
    // `step`, once the question is answered "Yes".
    void confirmed(const char *text, const char *caption, const std::function<void()> &step);

    std::unique_ptr<Ui::TfrmService> m_ui;
    ModuleCore &m_core;
    SettingsAccess &m_settings;
    ServiceSteps *m_steps;
    Confirm m_confirm;
};

} // namespace zel
