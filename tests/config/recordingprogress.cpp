/*
 * Keeps what a dialog would show in plain members for tests to compare. Opening clears the record;
 * closing leaves it readable.
 */
#include "recordingprogress.h"

#include <QtGlobal>

void RecordingSequenceProgress::IncError(const QString &commandName)
{
    ++errorCount;
    errorNames << commandName;
}

void RecordingSequenceProgress::showRecovery()
{
    statuses << QStringLiteral("Attempt to solve connection problems ... ");
    errorsHidden = true;
    // Only the count starts again; errorNames keeps the earlier commands.
    errorCount = 0;
}

void RecordingSequenceProgress::showStopped()
{
    statuses << QStringLiteral("Reading stopped!");
}

void RecordingSequenceProgress::setPosition(int value)
{
    position = qBound(0, value, maximum);
}

void RecordingSequenceProgress::ShowProgressDialog()
{
    // Reopening counts as a close first, so shows and closes stay paired.
    if (open)
        close();
    open = true;
    ++shows;
    errorCount = 0;
    errorNames.clear();
    errorsHidden = false;
    statuses.clear();
    position = 0;
    maximum = 12;
    caption = QStringLiteral("Reading module configuration");
    detail = QStringLiteral("...");
    details.clear();
}

void RecordingSequenceProgress::close()
{
    if (!open)
        return;
    open = false;
    ++closes;
}
