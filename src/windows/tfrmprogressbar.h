#pragma once

#include <QColor>
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmProgressBar;
}

class QPushButton;

namespace zel {

// The always-on-top window that accompanies a read or write sequence: how far the command
// list has got, the last answer, and the commands that failed. At most one is open; each
// sequence shows a fresh one through ShowProgressDialog, and closing it frees it.
//
// The user cannot close it until a command has failed: it has no title-bar buttons, the window
// manager's close is refused, and "close" appears with the first error. From then on "close"
// (or the window manager's close) ends the sequence through the close handler.
class TfrmProgressBar : public QDialog
{
    Q_OBJECT

public:
    enum class Picture { Read, Send };

    // Closes any open dialog, then shows a fresh one centred over `mainWindow` (over the
    // primary screen without one) and makes it current().
    static TfrmProgressBar *ShowProgressDialog(QWidget *mainWindow);
    // The open dialog; null while none is open. Check it before every use.
    static TfrmProgressBar *current();
    // Top-left of a dialog of `dialog` size centred over a window with frame `mainWindow`;
    // halves round to the nearest even number.
    static QPoint centredPosition(const QRect &mainWindow, const QSize &dialog);

    static QColor statusGreen() { return { 0, 128, 0 }; }
    static QColor statusRed() { return { 255, 0, 0 }; }

    ~TfrmProgressBar() override;

    // Counts one failed command and lists its name (several failures, several entries).
    void IncError(const QString &pendingCommandName);
    // Failed commands shown (the run counts them; the dialog shows its count).
    int errors = 0;

    // The status line (Label1).
    void setStatus(const QString &text, const QColor &colour);
    // The serial recovery: a green note, errors forgotten and their display hidden. Later
    // errors show the list and "close" again, but not the count.
    void showRecovery();
    // A read given up after its errors.
    void showStopped();
    // The run ended with failures: `text` in red in the status line, Stop gone.
    void showEnded(const QString &text);
    // Stop is offered while the run runs.
    void setStoppable(bool stoppable);
    // A write's verdict: its headline in the status line (green when verified), its details
    // below, and "close", which ends it.
    void showVerdict(const QString &headline, const QStringList &details, bool verified);
    QString verdictText() const;
    // A line below the verdict (what happens after the write); replaces the one before.
    void setNote(const QString &text);
    // The detail line (Label2): the last answer.
    void setDetail(const QString &text);
    void setPicture(Picture picture);
    void setMaximum(int maximum);
    void setPosition(int position);

    // Escape stops a running sequence, as Stop does; otherwise it leaves the dialog open.
    void reject() override;

signals:
    // "close", or the window manager's close, once a command has failed: the run is over.
    void closedByUser();
    // Stop, Escape or the window manager's close while the sequence runs.
    void stopRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TfrmProgressBar(QWidget *parent);

    void btnCloseClick();
    bool stoppable() const;
    void endSequence();

    void showVerdictLines();

    std::unique_ptr<Ui::TfrmProgressBar> m_ui;
    QPushButton *m_btnStop = nullptr;
    QStringList m_verdictLines;
    QString m_note;
};

} // namespace zel
