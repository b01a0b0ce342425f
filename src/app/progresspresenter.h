#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zel {

class ModuleSession;
class SequenceRun;
class TfrmProgressBar;

// Shows every read and write run of the session in a progress dialog: a fresh dialog for each
// run, following what the run says (position, last answer, failures, the recovery, the stop),
// closing when the run closes. Closing the dialog by hand dismisses the run; nothing is decided
// here.
class ProgressPresenter : public QObject
{
    Q_OBJECT

public:
    ProgressPresenter(ModuleSession &session, QWidget *mainWindow, QObject *parent = nullptr);

private:
    void show(SequenceRun *run);

    QWidget *m_mainWindow;
    QPointer<TfrmProgressBar> m_dialog;
};

} // namespace zel
