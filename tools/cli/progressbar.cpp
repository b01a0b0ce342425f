#include "progressbar.h"

#include "config/modulesession.h"
#include "config/sequencerun.h"

namespace zel::cli {

namespace {

constexpr int BarWidth = 30;

} // namespace

ProgressBar::ProgressBar(ModuleSession &session, std::FILE *out, bool terminal)
    : m_out(out)
    , m_terminal(terminal)
{
    if (m_terminal)
        connect(&session, &ModuleSession::runStarted, this, &ProgressBar::attach);
}

ProgressBar::~ProgressBar()
{
    clear();
}

void ProgressBar::attach(SequenceRun *run)
{
    m_run = run;
    connect(run, &SequenceRun::positionChanged, this, &ProgressBar::draw);
    connect(run, &SequenceRun::ended, this, &ProgressBar::clear);
    draw();
}

void ProgressBar::draw()
{
    if (!m_run || !m_run->running())
        return;
    const int maximum = std::max(m_run->maximum(), 1);
    const int position = std::clamp(m_run->position(), 0, maximum);
    const int filled = BarWidth * position / maximum;
    if (m_drawn && position == m_shown)
        return;
    m_shown = position;
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(BarWidth - filled, '.');
    std::fprintf(
        m_out, "\r%s [%s] %d/%d", qPrintable(m_run->caption()), bar.constData(), position, maximum);
    std::fflush(m_out);
    m_drawn = true;
}

void ProgressBar::clear()
{
    if (!m_drawn)
        return;
    // Erases the bar's line, so that what follows starts on a clean line.
    std::fprintf(m_out, "\r\033[K");
    std::fflush(m_out);
    m_drawn = false;
}

} // namespace zel::cli
