/*
 * Turns the signals of a sequence run into plain fields that a test can compare. The session
 * announces each run, attach() resets the fields and connects to it, and from then on the run's
 * signals update them.
 */
#include "runrecorder.h"

#include "config/modulesession.h"

#include <QtGlobal>

using namespace zel;

RunRecorder::RunRecorder(ModuleSession &session)
{
    connect(&session, &ModuleSession::runStarted, this, &RunRecorder::attach);
}

void RunRecorder::attach(SequenceRun *run)
{
    // A late signal from the former run would otherwise alter the new record; its `closed`, for
    // one, would clear `open`.
    if (m_run)
        m_run->disconnect(this);
    m_run = run;
    open = true;
    ++shows;
    errors = 0;
    errorNames.clear();
    errorsHidden = false;
    statuses.clear();
    status.clear();
    position = 0;
    maximum = run->maximum();
    picture = run->writeMode() ? Picture::Send : Picture::Read;
    caption = run->caption();
    detail = QStringLiteral("...");
    details.clear();
    // With a maximum of 10, a position of 12 is recorded as 10.
    connect(run, &SequenceRun::positionChanged, this,
        [this](int value) { position = qBound(0, value, maximum); });
    connect(run, &SequenceRun::detailChanged, this, [this](const QString &text) {
        detail = text;
        details << text;
    });
    connect(run, &SequenceRun::failed, this, [this](const QString &name) {
        ++errors;
        errorNames << name;
        errorsHidden = false;
    });
    // The count restarts, but errorNames keeps the earlier failures.
    connect(run, &SequenceRun::recovering, this, [this] {
        showStatus(QStringLiteral("Attempt to solve connection problems ... "));
        errorsHidden = true;
        errors = 0;
    });
    connect(run, &SequenceRun::alarm, this, &RunRecorder::showStatus);
    connect(run, &SequenceRun::ended, this, [this](const SequenceResult &result) {
        // Other reasons for ending leave the status line as it was.
        if (result.reason == QLatin1String(SequenceRun::StoppedText))
            showStatus(result.reason);
    });
    connect(run, &SequenceRun::closed, this, [this] {
        open = false;
        ++closes;
    });
}

void RunRecorder::showStatus(const QString &text)
{
    statuses << text;
    status = text;
}
