#pragma once

#include <QObject>
#include <QPointer>
#include <cstdio>

namespace zel {
class ModuleSession;
class SequenceRun;
} // namespace zel

namespace zel::cli {

// The progress of every read or write run on standard error, drawn as a bar on one line while
// standard error is a terminal; nothing otherwise, so that a script's log stays clean. It only
// observes the runs, as the window's progress dialog does.
class ProgressBar : public QObject
{
    Q_OBJECT

public:
    ProgressBar(ModuleSession &session, std::FILE *out, bool terminal);
    ~ProgressBar() override;

private:
    void attach(SequenceRun *run);
    void draw();
    void clear();

    std::FILE *m_out;
    bool m_terminal;
    QPointer<SequenceRun> m_run;
    bool m_drawn = false;
    int m_shown = -1;
};

} // namespace zel::cli
