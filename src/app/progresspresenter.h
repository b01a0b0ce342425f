#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zel {

class MainView;
class ModuleSession;
class SequenceRun;
struct SequenceResult;
class TfrmProgressBar;

// Shows every read and write run of the session in a progress dialog: a fresh dialog for each
// run, following what the run says (position, last answer, failures, the recovery, the stop),
// closing when the run closes. Stop, Escape or closing the dialog dismisses the run; how a run
// ended is said in the status bar, and in the dialog when a command failed. Nothing is decided
// here.
class ProgressPresenter : public QObject
{
    Q_OBJECT

public:
    ProgressPresenter(ModuleSession &session, MainView &view, QObject *parent = nullptr);

private:
    void show(SequenceRun *run);
    void ended(TfrmProgressBar *dialog, const SequenceResult &result);

    MainView &m_view;
    QPointer<TfrmProgressBar> m_dialog;
};

} // namespace zel
