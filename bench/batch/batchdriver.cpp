// Drives the real zelwifi-config through a batch for bench-batch --window as a user at its
// window would, from inside the process: loaded with LD_PRELOAD, it waits on standard input for
// one command a line and answers each with one line of "key=value" pairs on standard output.
//
//   window                 waits for the main window: window=1
//   memory                 rss_kib=<resident now> hwm_kib=<resident at its highest>
//   refresh ADDRESS COUNT  the UDP tab: local IP ADDRESS, "Refresh", until COUNT modules are
//                          listed and the Refresh says it has ended:
//                          listed=<rows> refresh_ms=<ms> stall_ms=<longest stall meanwhile>
//   select                 "Select all shown": selected=<ticked, as the list's count says>
//   batch PROFILE CSV N    "Apply profile to selected...", the template and the CSV (paths
//                          without spaces) in their boxes, N at once, "Start", until the
//                          dialog can start again:
//                          ok=<1 when it ran to its end> batch_ms=<click to end>
//                          stall_ms=<longest main-thread stall from the click to the end>
//                          beats=<n> summary=<the dialog's summary line, to the line's end>
//   quit                   closes the window as its close button does
//
// It uses nothing of the program but its widgets' names.
#include "benchdriver.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>

namespace {

using namespace zel::bench;

// A batch of a hundred modules takes minutes; a stuck one is given up after this.
constexpr int BatchPatienceMs = 30 * 60 * 1000;
constexpr int PollMs = 50;

QWidget *batchDialog()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->isVisible() && w->findChild<QPushButton *>(QStringLiteral("btnBatchStart")))
            return w;
    }
    return nullptr;
}

template<typename T> T *inDialog(const char *name)
{
    QWidget *dialog = batchDialog();
    return dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
}

QString labelText(QLabel *label)
{
    return label ? label->text().simplified() : QStringLiteral("?");
}

class Driver : public QObject
{
public:
    Driver()
        : m_input([this](const QByteArray &command) { run(command); })
    {
        m_poll.setInterval(PollMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { pollBatch(); });
    }

private:
    void run(const QByteArray &command)
    {
        const QStringList words = QString::fromUtf8(command).split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (verb == QLatin1String("window"))
            reply(QStringLiteral("window=%1").arg(waitForWindow() ? 1 : 0));
        else if (verb == QLatin1String("memory"))
            reply(memoryFigures());
        else if (verb == QLatin1String("refresh") && words.size() == 3)
            refresh(words.at(1), words.at(2).toInt());
        else if (verb == QLatin1String("select"))
            select();
        else if (verb == QLatin1String("batch") && words.size() == 4)
            batch(words.at(1), words.at(2), words.at(3).toInt());
        else if (verb == QLatin1String("quit"))
            mainWindow()->close();
        else
            reply(QStringLiteral("error=unknown command"));
    }

    void refresh(const QString &address, int count)
    {
        auto *addresses = control<QComboBox>("cbxUDPIPs");
        auto *list = control<QTableView>("lvUDP");
        auto *status = control<QLabel>("lbDiscoveryStatus");
        if (!addresses || !list || !status || addresses->findText(address) < 0) {
            reply(QStringLiteral("listed=0 error=no local address %1").arg(address));
            return;
        }
        addresses->setCurrentText(address);
        QElapsedTimer clock;
        clock.start();
        m_beat.start();
        control<QPushButton>("BitBtn2")->click();
        // The Refresh has ended when its summary is shown.
        waitFor([list, status, count] {
            return list->model()->rowCount() >= count
                && status->text().endsWith(QLatin1String("listed."));
        });
        m_beat.stop();
        reply(QStringLiteral("listed=%1 refresh_ms=%2 %3")
                  .arg(list->model()->rowCount())
                  .arg(clock.elapsed())
                  .arg(m_beat.figures()));
    }

    void select()
    {
        auto *shown = control<QCheckBox>("cbxSelectShown");
        if (shown && shown->checkState() != Qt::Checked)
            shown->click();
        // "100 modules, 100 shown, 100 selected"
        static const QRegularExpression selected(QStringLiteral("(\\d+) selected"));
        const QRegularExpressionMatch match
            = selected.match(labelText(control<QLabel>("lbModuleCount")));
        reply(QStringLiteral("selected=%1").arg(match.hasMatch() ? match.captured(1) : "0"));
    }

    void batch(const QString &profile, const QString &csv, int parallel)
    {
        auto *apply = control<QPushButton>("btnApplyProfile");
        if (!apply || !apply->isEnabled()) {
            reply(QStringLiteral("ok=0 error=nothing ticked"));
            return;
        }
        apply->click();
        if (!waitFor([] { return batchDialog() != nullptr; })) {
            reply(QStringLiteral("ok=0 error=no batch dialog"));
            return;
        }
        inDialog<QLineEdit>("edBatchProfile")->setText(profile);
        inDialog<QLineEdit>("edBatchCsv")->setText(csv);
        inDialog<QSpinBox>("seBatchParallel")->setValue(parallel);
        auto *start = inDialog<QPushButton>("btnBatchStart");
        m_clock.start();
        m_beat.start();
        start->click();
        // A batch that cannot start says why in its notes and leaves Start enabled.
        if (start->isEnabled()) {
            m_beat.stop();
            reply(QStringLiteral("ok=0 error=%1").arg(labelText(inDialog<QLabel>("lbBatchNotes"))));
            return;
        }
        m_poll.start();
    }

    // The batch has ended when the dialog may start another.
    void pollBatch()
    {
        auto *start = inDialog<QPushButton>("btnBatchStart");
        const bool ended = start && start->isEnabled();
        if (!ended && m_clock.elapsed() < BatchPatienceMs)
            return;
        m_poll.stop();
        m_beat.stop();
        reply(QStringLiteral("ok=%1 batch_ms=%2 %3 summary=%4")
                  .arg(ended ? 1 : 0)
                  .arg(m_clock.elapsed())
                  .arg(m_beat.figures(), labelText(inDialog<QLabel>("lbBatchSummary"))));
    }

    CommandInput m_input;
    Heartbeat m_beat;
    QTimer m_poll;
    QElapsedTimer m_clock;
};

void startDriver()
{
    whenTheLoopRuns([] { new Driver; }); // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
