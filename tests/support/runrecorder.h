#pragma once

#include "config/sequencerun.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace zel {
class ModuleSession;
}

// Watches the session's runs as the progress dialog does, recording what it would show: each
// run a fresh "dialog", its position (clamped to the bar's maximum), detail lines, failures,
// status lines and whether it is still open.
class RunRecorder : public QObject
{
    Q_OBJECT

public:
    enum class Picture { Read, Send };

    explicit RunRecorder(zel::ModuleSession &session);

    // The latest run, or null.
    zel::SequenceRun *run() const { return m_run; }

    bool open = false;
    int shows = 0;
    int closes = 0;
    int errors = 0;
    QStringList errorNames;
    bool errorsHidden = false;
    // The status line texts in the order shown, and the last one ("" before any).
    QStringList statuses;
    QString status;
    int position = 0;
    int maximum = 0;
    Picture picture = Picture::Read;
    QString caption;
    QString detail;
    // Every detail line shown, in order.
    QStringList details;

private:
    void attach(zel::SequenceRun *run);
    void showStatus(const QString &text);

    QPointer<zel::SequenceRun> m_run;
};
