/*
 * Connects each run the session starts to a progress dialog. show() copies the run's fixed facts
 * into the dialog once and then lets signals carry the rest: progress and failures go from run to
 * dialog, and stop or close go from dialog to run. When the run ends, ended() writes the result to
 * the status bar and chooses what the dialog says last.
 */
#include "progresspresenter.h"

#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "mainview.h"
#include "windows/tfrmprogressbar.h"

#include <QLabel>

namespace zel {

ProgressPresenter::ProgressPresenter(ModuleSession &session, MainView &view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    connect(&session, &ModuleSession::runStarted, this, &ProgressPresenter::show);
}

void ProgressPresenter::show(SequenceRun *run)
{
    TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_view.widget());
    m_dialog = dialog;
    dialog->setPicture(
        run->writeMode() ? TfrmProgressBar::Picture::Send : TfrmProgressBar::Picture::Read);
    dialog->setMaximum(run->maximum());
    dialog->setWindowTitle(run->caption());
    dialog->setStoppable(true);
    // The dialog is the receiver or context of the run's signals here, so Qt drops these
    // connections as soon as either of the two is destroyed, and a late signal cannot reach a
    // deleted dialog.
    connect(run, &SequenceRun::positionChanged, dialog, &TfrmProgressBar::setPosition);
    connect(run, &SequenceRun::detailChanged, dialog, &TfrmProgressBar::setDetail);
    connect(run, &SequenceRun::failedWith, dialog, [dialog](const FailedCommand &failure) {
        dialog->IncError(ModuleConfig::describeFailure(failure.command, failure.answer));
    });
    connect(run, &SequenceRun::recovering, dialog, &TfrmProgressBar::showRecovery);
    connect(run, &SequenceRun::alarm, dialog,
        [dialog](const QString &text) { dialog->setStatus(text, TfrmProgressBar::statusRed()); });
    connect(run, &SequenceRun::ended, dialog,
        [this, dialog](const SequenceResult &result) { ended(dialog, result); });
    connect(run, &SequenceRun::noteChanged, dialog, &TfrmProgressBar::setNote);
    connect(run, &SequenceRun::closed, dialog, &QWidget::close);
    connect(dialog, &TfrmProgressBar::closedByUser, run, &SequenceRun::dismiss);
    // Stopping and closing take the same way into the run; the dialog does not end the run by
    // itself but waits for its ended and closed signals.
    connect(dialog, &TfrmProgressBar::stopRequested, run, &SequenceRun::dismiss);
}

// The cases are tried in order: a verdict wins over everything, then a stop, then failed commands.
// A run with none of these changes only the status bar.
void ProgressPresenter::ended(TfrmProgressBar *dialog, const SequenceResult &result)
{
    // A write ends with its verdict instead of "Please wait"; the status bar says it too.
    const QString summary = result.verdict ? result.verdict->headline() : result.summary();
    m_view.statusText()->setText(summary);
    m_view.statusText()->setToolTip(summary);
    if (result.verdict) {
        dialog->showVerdict(
            result.verdict->headline(), result.verdict->details(), result.verdict->verified());
        return;
    }
    if (result.outcome == SequenceResult::Outcome::Stopped) {
        // The stopped display is for the run's own stop text; after a stop for another reason the
        // dialog keeps what it shows and merely loses its stop option.
        if (result.reason == QLatin1String(SequenceRun::StoppedText))
            dialog->showStopped();
        else
            dialog->setStoppable(false);
        return;
    }
    if (!result.failures.isEmpty()) {
        // With 3 failures in a read of 40 commands this says "Read ended: 3 of 40 commands
        // failed".
        dialog->showEnded((result.writeMode ? tr("Write ended: %1 of %2 lines failed")
                                            : tr("Read ended: %1 of %2 commands failed"))
                              .arg(result.failures.size())
                              .arg(result.commands));
    }
}

} // namespace zel
