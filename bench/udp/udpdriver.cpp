// Drives the real zelwifi-config for bench/udp.sh as a user at its window would, from inside
// the process: loaded with LD_PRELOAD, it waits on standard input for one command a line and
// answers each with one line of "key=value" pairs on standard output. Between commands it does
// nothing at all, so an idle measurement sees the program alone.
//
//   window      waits for the main window: window=1
//   open        the UDP tab: local IP 127.0.0.1, "Refresh" (which starts the server), waits for
//               the Refresh to end with the one module, double-clicks it and waits for its answer
//               to the handshake: opened=1 rx_port=<the server's port>
//   countdown   what the link's countdown shows: countdown=<seconds>
//   read        "Read config" on the UDP tab, timed from the click to the progress window
//               closing on success: read_ms=<ms> ok=1 sta_ssid=<edSSID> ap_ssid=<edAPssid>
//   pacing P    ticks or unticks "Classic pacing of reads and writes" (Tools / settings) for P
//               "classic" or "answers": pacing=<P>
//   write       "Write config" of the groups AP, STA and COMMON (picked in the group list the
//               first time), timed from the click to the verdict in the progress window
//               (the write reads back what it wrote):
//               write_ms=<ms> ok=<1 with the upload's end line and "Written and verified">
//               lines=<lines sent and read back>
//   beat-on     a 10 ms main-thread heartbeat (a precise timer), for the stall figure
//   beat-off    stall_ms=<longest gap between beats less 10 ms> beats=<n>
//   quit        closes the window as its close button does
//
// It uses nothing of the program but its widgets' names.
#include "benchdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using namespace zel::bench;

constexpr const char *UploadEnd = "---- UDP Config upload end -----";

class Driver : public QObject
{
public:
    Driver()
        : m_input([this](const QByteArray &command) { run(command); })
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A write ends with its verdict: the progress window offers "close", which ends it.
        if (m_reading && m_writing && event->type() == QEvent::Show
            && watched->objectName() == QLatin1String("btnClose")) {
            auto *button = qobject_cast<QPushButton *>(watched);
            QWidget *bar = button ? button->window() : nullptr;
            if (bar && bar->objectName() == QLatin1String("TfrmProgressBar")) {
                m_reading = false;
                qApp->removeEventFilter(this);
                const auto *headline = bar->findChild<QLabel *>(QStringLiteral("Label1"));
                m_verified = headline
                    && headline->text().startsWith(QLatin1String("Written and verified"));
                replyToWrite(m_readClock.elapsed());
                QTimer::singleShot(0, button, &QPushButton::click);
            }
        }
        // The progress window closes when a read ends without errors.
        if (m_reading && event->type() == QEvent::Hide
            && watched->objectName() == QLatin1String("TfrmProgressBar")) {
            m_reading = false;
            qApp->removeEventFilter(this);
            const qint64 ms = m_readClock.elapsed();
            if (m_writing)
                replyToWrite(ms);
            else
                reply(QStringLiteral("read_ms=%1 ok=1 sta_ssid=%2 ap_ssid=%3")
                          .arg(ms)
                          .arg(text("edSSID"), text("edAPssid")));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run(const QByteArray &command)
    {
        if (command == "window")
            reply(QStringLiteral("window=%1").arg(waitForWindow() ? 1 : 0));
        else if (command == "open")
            open();
        else if (command == "countdown")
            reply(QStringLiteral("countdown=%1").arg(shown("lbUdpTimeout").section(u' ', 0, 0)));
        else if (command == "read")
            read();
        else if (command == "write")
            write();
        else if (command.startsWith("pacing "))
            pacing(command.mid(7) == "classic");
        else if (command == "beat-on") {
            m_beat.start();
            reply(QStringLiteral("beat=on"));
        } else if (command == "beat-off") {
            m_beat.stop();
            reply(m_beat.figures());
        } else if (command == "quit")
            mainWindow()->close();
        else
            reply(QStringLiteral("error=unknown command"));
    }

    static QString shown(const char *name)
    {
        const auto *label = control<QLabel>(name);
        return label ? label->text() : QStringLiteral("?");
    }

    static QString text(const char *name)
    {
        const auto *edit = control<QLineEdit>(name);
        return edit ? edit->text() : QStringLiteral("?");
    }

    void open()
    {
        if (!waitForWindow()) {
            reply(QStringLiteral("opened=0 error=no window"));
            return;
        }
        control<QComboBox>("cbxUDPIPs")->setCurrentText(QStringLiteral("127.0.0.1"));
        control<QPushButton>("BitBtn2")->click();
        auto *list = control<QTableView>("lvUDP");
        auto *status = control<QLabel>("lbDiscoveryStatus");
        // The Refresh has ended when its summary is shown.
        if (!waitFor([list, status] {
                return list->model()->rowCount() == 1
                    && status->text().endsWith(QLatin1String("listed."));
            })) {
            reply(QStringLiteral("opened=0 error=no module found"));
            return;
        }
        const QModelIndex item = list->model()->index(0, 1);
        list->setCurrentIndex(item);
        const QPoint row = list->visualRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        // The module answers the handshake's password as it answers a discovery: the second
        // line of the terminal. A read started earlier would take it for its first answer.
        auto *terminal = control<QPlainTextEdit>("TerminalUDP");
        const bool answered = waitFor([terminal] {
            return terminal->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 2;
        });
        showEveryTab();
        reply(QStringLiteral("opened=%1 rx_port=%2")
                  .arg(answered ? 1 : 0)
                  .arg(control<QLineEdit>("edUDPRxPort")->text()));
    }

    // The configuration tabs build their pages when first shown, as a user who looks at them
    // would; then back to the UDP tab.
    static void showEveryTab()
    {
        auto *tabs = control<QTabWidget>("PC");
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(current);
    }

    void read()
    {
        // Fields the read fills, emptied first so that only this read can fill them.
        auto *sta = control<QLineEdit>("edSSID");
        auto *ap = control<QLineEdit>("edAPssid");
        if (!sta || !ap) {
            reply(QStringLiteral("read_ms=0 ok=0 error=no configuration fields"));
            return;
        }
        sta->clear();
        ap->clear();
        m_writing = false;
        timeUntilTheProgressCloses("btnReadConfigByUDP");
    }

    void write()
    {
        auto *groups = control<QComboBox>("ComboBox2");
        if (!groups || !groups->isEnabled()) {
            reply(QStringLiteral("write_ms=0 ok=0 error=no group list"));
            return;
        }
        // The groups stay picked between writes.
        if (!m_groupsPicked) {
            for (int group = 0; group < groups->count(); ++group)
                emit groups->activated(group);
            m_groupsPicked = true;
        }
        m_writing = true;
        m_endLinesBefore = endLines();
        timeUntilTheProgressCloses("btnWriteUdpConfig");
    }

    // Clicks the button and answers once the progress window of the sequence it starts closes.
    void timeUntilTheProgressCloses(const char *button)
    {
        // Watched only while a sequence runs: an idle program sees nothing of the driver.
        qApp->installEventFilter(this);
        m_reading = true;
        m_readClock.start();
        control<QPushButton>(button)->click();
        const auto *bar = progressBar();
        m_writeLines = bar ? bar->maximum() + 1 : 0;
        // Only this sequence's give-up: an earlier one's must not end a later sequence.
        QTimer::singleShot(Patience, this, [this, sequence = ++m_sequences] {
            if (!m_reading || sequence != m_sequences)
                return;
            m_reading = false;
            qApp->removeEventFilter(this);
            reply(QStringLiteral("%1_ms=%2 ok=0")
                      .arg(m_writing ? QStringLiteral("write") : QStringLiteral("read"))
                      .arg(m_readClock.elapsed()));
        });
    }

    static QProgressBar *progressBar()
    {
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            if (w->objectName() == QLatin1String("TfrmProgressBar") && w->isVisible())
                return w->findChild<QProgressBar *>();
        }
        return nullptr;
    }

    static int endLines()
    {
        const auto *terminal = control<QPlainTextEdit>("TerminalUDP");
        return terminal ? int(terminal->toPlainText().count(QLatin1String(UploadEnd))) : 0;
    }

    // The terminal shows its lines at its next frame: the end line is looked for a moment.
    void replyToWrite(qint64 ms)
    {
        QTimer::singleShot(0, this, [this, ms] {
            const bool ended = waitFor([this] { return endLines() > m_endLinesBefore; });
            reply(QStringLiteral("write_ms=%1 ok=%2 lines=%3")
                      .arg(ms)
                      .arg(ended && m_verified ? 1 : 0)
                      .arg(m_writeLines));
        });
    }

    // The box is on the Tools page, which is built when first shown.
    void pacing(bool classic)
    {
        auto *tabs = control<QTabWidget>("PC");
        const int current = tabs->currentIndex();
        tabs->setCurrentWidget(control<QWidget>("tsTools"));
        auto *box = control<QCheckBox>("cbxClassicPacing");
        if (box && box->isChecked() != classic)
            box->click();
        tabs->setCurrentIndex(current);
        reply(QStringLiteral("pacing=%1")
                  .arg(box ? (box->isChecked() ? "classic" : "answers") : "?"));
    }

    CommandInput m_input;
    bool m_reading = false;
    bool m_writing = false;
    bool m_verified = false;
    bool m_groupsPicked = false;
    int m_writeLines = 0;
    int m_endLinesBefore = 0;
    int m_sequences = 0;
    QElapsedTimer m_readClock;
    Heartbeat m_beat;
};

void startDriver()
{
    whenTheLoopRuns([] { new Driver; }); // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
