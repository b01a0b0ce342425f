#include "serialconfigsequencer.h"

#include "common/fetch.h"
#include "link/rs232link.h"
#include "scanresults.h"
#include "sequenceprogress.h"

namespace zel {

namespace {

const QLatin1String ScanCommand("AT+WSCAN");

} // namespace

const QStringList &SerialConfigSequencer::ReadList()
{
    static const QStringList list = [] {
        // Blank lines cost a step and send nothing; they group the queries.
        const char *const lines[] = { "AT+PLANG", "AT+WMODE", "", "AT+WSSSID", "AT+WSKEY",
            "AT+WANN", "AT+NETP", "AT+WSDNS", "AT+WSMAC", "", "AT+WAP", "AT+LANN", "AT+WADHCP",
            "AT+WAKEY", "AT+WAMAC", "", "AT+WSCAN", "AT+WALK", "", "AT+NTPEN", "AT+NTPTM", "",
            "AT+TXPWR", "AT+WSLQ", "", "AT+UART", "AT+UARTF", "AT+UARTFT", "AT+UARTFL", "AT+UARTTE",
            "", "AT+PLANG", "AT+WEBU", "", "AT+MID", "AT+ASWD", "", "AT+NTPSER" };
        QStringList out;
        for (const char *line : lines)
            out << QLatin1String(line);
        return out;
    }();
    return list;
}

SerialConfigSequencer::SerialConfigSequencer(
    Rs232Link &link, ScanResults &scan, SequenceProgress *progress, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_scan(scan)
    , m_progress(progress)
    , m_linkAlive(&link)
{
    m_link.tmrGetConfig().setCallback([this] { tmrGetConfigTimer(); });
    if (m_progress)
        m_link.setProgressSink(m_progress);
}

SerialConfigSequencer::~SerialConfigSequencer()
{
    // The window may free the link first (a member) and the sequencer later (a child).
    if (m_linkAlive) {
        m_link.tmrGetConfig().stop();
        m_link.tmrGetConfig().setCallback({});
    }
}

void SerialConfigSequencer::Button26Click()
{
    CommandState &state = m_link.state();
    if (!state.InATMode) {
        emit informationRequested(QLatin1String(NotInAtModeText), QLatin1String(InformationTitle));
        return;
    }
    m_link.beginAfresh();
    state.ReadStep = 1;
    state.WriteMode = false;
    m_link.tmrGetConfig().start();
    if (m_progress) {
        m_progress->ShowProgressDialog();
        m_progress->setPicture(SequenceProgress::Picture::Read);
        m_progress->setMaximum(int(ReadList().size()));
    }
    m_link.setBusyCursor(true);
}

void SerialConfigSequencer::tmrGetConfigTimer()
{
    Timer &timer = m_link.tmrGetConfig();
    timer.setInterval(StepInterval);
    timer.stop();
    CommandState &state = m_link.state();
    const QStringList &list = state.WriteMode ? m_writeList : ReadList();
    if (state.ReadStep <= 0)
        return; // stopped meanwhile (the dialog's close, or the time-out stop)
    if (list.size() < state.ReadStep) {
        endOfList();
        return;
    }
    const QString line = list.at(state.ReadStep - 1);
    QString endMarker;
    if (state.WriteMode) {
        endMarker = QLatin1String(WriteEndMarker);
    } else if (line == ScanCommand) {
        endMarker = QLatin1String(ScanEndMarker);
        // A scan started by the read empties the scan view at once.
        m_scan.clearRows();
    }
    if (!trimSpaces(line).isEmpty())
        m_link.RS232SendString(line, endMarker, true);
    else
        timer.start();
    ++state.ReadStep;
    if (ProgressSink *progress = m_link.openProgress())
        progress->setPosition(state.ReadStep);
}

void SerialConfigSequencer::endOfList()
{
    CommandState &state = m_link.state();
    m_link.tmrGetConfig().stop();
    state.ConfigReadOnce = true;
    state.ReadStep = 0;
    int errors = 0;
    if (m_progress && m_progress->isOpen()) {
        errors = m_progress->errors();
        if (errors > 0)
            m_link.setBusyCursor(false);
        else
            m_progress->close();
    }
    if (state.WriteMode)
        m_link.setBusyCursor(false);
    emit sequenceEnded(state.WriteMode, errors);
}

} // namespace zel
