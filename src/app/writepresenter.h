#pragma once

#include "config/writeplan.h"

#include <QObject>
#include <optional>

namespace zel {

class AppCore;
class ModuleConfig;
class TForm1;
struct ChangeListRequest;

// The window's side of writing the configuration, over RS232 (the tabs' "WRITE config") and UDP
// ("Write config"): it asks the core's writer for the plan, marks and names the values the
// module would refuse, shows the change list when it should be seen (always, unless the
// setting turns it off; then still for fields not read from this module and for a write that
// cuts the link), and hands the user's choice back. The verdict shows in the progress dialog;
// how a followed module was reached shows in the status bar.
class WritePresenter : public QObject
{
    Q_OBJECT

public:
    WritePresenter(AppCore &core, TForm1 &window);
    ~WritePresenter() override;

    void writeSerial(WriteGroup group);
    void writeUdp();

    // The change list of a plan, as the dialog shows it (`record` names the answers of the
    // fields not read).
    static ChangeListRequest requestFor(const WritePlan &plan, const ModuleConfig &record);
    // Whether the plan must be shown even with the setting off.
    static bool needsCare(const WritePlan &plan);

private:
    static void addNotes(
        ChangeListRequest &request, const WritePlan &plan, const ModuleConfig &record);
    void write(SequenceRun::Channel link, const QList<WriteGroup> &groups);
    void refuse(const WritePlan &plan);
    std::optional<WriteChoice> choose(const WritePlan &plan);

    AppCore &m_core;
    TForm1 &m_window;
};

} // namespace zel
