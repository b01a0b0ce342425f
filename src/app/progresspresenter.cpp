#include "progresspresenter.h"

#include "config/modulesession.h"
#include "config/sequencerun.h"
#include "windows/tfrmprogressbar.h"

namespace zel {

ProgressPresenter::ProgressPresenter(ModuleSession &session, QWidget *mainWindow, QObject *parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
{
    connect(&session, &ModuleSession::runStarted, this, &ProgressPresenter::show);
}

void ProgressPresenter::show(SequenceRun *run)
{
    TfrmProgressBar *dialog = TfrmProgressBar::ShowProgressDialog(m_mainWindow);
    m_dialog = dialog;
    dialog->setPicture(
        run->writeMode() ? TfrmProgressBar::Picture::Send : TfrmProgressBar::Picture::Read);
    dialog->setMaximum(run->maximum());
    dialog->setWindowTitle(run->caption());
    connect(run, &SequenceRun::positionChanged, dialog, &TfrmProgressBar::setPosition);
    connect(run, &SequenceRun::detailChanged, dialog, &TfrmProgressBar::setDetail);
    connect(run, &SequenceRun::failed, dialog, &TfrmProgressBar::IncError);
    connect(run, &SequenceRun::recovering, dialog, &TfrmProgressBar::showRecovery);
    connect(run, &SequenceRun::alarm, dialog,
        [dialog](const QString &text) { dialog->setStatus(text, TfrmProgressBar::statusRed()); });
    connect(run, &SequenceRun::ended, dialog, [dialog](const SequenceResult &result) {
        if (result.outcome == SequenceResult::Outcome::Stopped
            && result.reason == QLatin1String(SequenceRun::StoppedText))
            dialog->showStopped();
        // A write ends with its verdict instead of "Please wait".
        if (result.verdict)
            dialog->showVerdict(
                result.verdict->headline(), result.verdict->details(), result.verdict->verified());
    });
    connect(run, &SequenceRun::noteChanged, dialog, &TfrmProgressBar::setNote);
    connect(run, &SequenceRun::closed, dialog, &QWidget::close);
    connect(dialog, &TfrmProgressBar::closedByUser, run, &SequenceRun::dismiss);
}

} // namespace zel
