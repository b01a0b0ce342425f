#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zel {

// "Apply profile to selected...": the template, the optional CSV of per-module values and the
// optional report to resume, the groups, how many modules at once and the restart; then, while
// the batch runs beside it (each module's state in the module list), its summary line with
// Cancel, "Retry failed" and "Save report...". A view: the presenter reads the choice and
// feeds it the texts.
class BatchDialog : public QDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        QString profile;
        QString csv;
        QString resume;
        bool sta = true;
        bool ap = true;
        bool common = true;
        int parallel = 8;
        bool restart = false;
    };

    explicit BatchDialog(QWidget *parent = nullptr);

    Choice choice() const;
    // How many modules are ticked, said above the choice.
    void setModuleCount(int count);
    // What the plan leaves out, or why the batch cannot start (shown as a problem).
    void showNotes(const QStringList &notes, bool problem);
    void showSummary(const QString &text);
    // While running the choice is locked and Cancel works; after it, Retry and Save.
    void setRunning(bool running, bool anyFailed);

signals:
    void startRequested();
    void cancelRequested();
    void retryRequested();
    void saveReportRequested();

private:
    QLineEdit *pathRow(QFormLayout *form, const QString &label, const QString &filter,
        const QString &accessible, const QString &browseName);

    QLabel *m_count;
    QLineEdit *m_profile;
    QLineEdit *m_csv;
    QLineEdit *m_resume;
    QCheckBox *m_sta;
    QCheckBox *m_ap;
    QCheckBox *m_common;
    QSpinBox *m_parallel;
    QCheckBox *m_restart;
    QLabel *m_notes;
    QLabel *m_summary;
    QPushButton *m_start;
    QPushButton *m_cancel;
    QPushButton *m_retry;
    QPushButton *m_save;
    QWidget *m_choiceBox;
};

} // namespace zel
