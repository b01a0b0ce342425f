#include "batchdialog.h"

#include "filedialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zel {

BatchDialog::BatchDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Apply profile to selected modules"));
    auto *layout = new QVBoxLayout(this);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbBatchCount"));
    layout->addWidget(m_count);
    m_choiceBox = new QWidget(this);
    auto *form = new QFormLayout(m_choiceBox);
    form->setContentsMargins(0, 0, 0, 0);
    // Mnemonics: T, L, R, A, P, M, O and the buttons' S, N, F, V, C (Close).
    m_profile = pathRow(form, tr("&Template profile:"), tr("Profile ( *.ini )"),
        tr("Template profile file"), tr("Browse for the template profile file"));
    m_profile->setObjectName(QStringLiteral("edBatchProfile"));
    m_csv = pathRow(form, tr("Per-module va&lues (CSV):"), tr("CSV ( *.csv )"),
        tr("CSV of per-module values"), tr("Browse for the CSV of per-module values"));
    m_csv->setObjectName(QStringLiteral("edBatchCsv"));
    m_csv->setPlaceholderText(tr("optional: MAC,COMMON moduleid,STA IPaddr ..."));
    m_resume = pathRow(form, tr("&Resume from report:"), tr("CSV ( *.csv )"),
        tr("Report to resume from"), tr("Browse for the report to resume from"));
    m_resume->setObjectName(QStringLiteral("edBatchResume"));
    m_resume->setPlaceholderText(tr("optional: modules it lists as done are skipped"));
    auto *groups = new QHBoxLayout;
    m_sta = new QCheckBox(tr("ST&A"), m_choiceBox);
    m_ap = new QCheckBox(tr("A&P"), m_choiceBox);
    m_common = new QCheckBox(tr("CO&MMON"), m_choiceBox);
    m_sta->setObjectName(QStringLiteral("cbBatchSta"));
    m_ap->setObjectName(QStringLiteral("cbBatchAp"));
    m_common->setObjectName(QStringLiteral("cbBatchCommon"));
    for (QCheckBox *box : { m_sta, m_ap, m_common }) {
        box->setChecked(true);
        groups->addWidget(box);
    }
    groups->addStretch();
    form->addRow(tr("Groups to write:"), groups);
    m_parallel = new QSpinBox(m_choiceBox);
    m_parallel->setObjectName(QStringLiteral("seBatchParallel"));
    m_parallel->setRange(1, 64);
    m_parallel->setValue(8);
    form->addRow(tr("At &once:"), m_parallel);
    m_restart = new QCheckBox(
        tr("Restart each module after its write and find it again by its MAC"), m_choiceBox);
    m_restart->setObjectName(QStringLiteral("cbBatchRestart"));
    form->addRow(QString(), m_restart);
    layout->addWidget(m_choiceBox);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lbBatchNotes"));
    m_notes->setWordWrap(true);
    m_notes->setAccessibleName(tr("Batch notes"));
    layout->addWidget(m_notes);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbBatchSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAccessibleName(tr("Batch summary"));
    layout->addWidget(m_summary);
    auto *buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(tr("Ca&ncel batch"), QDialogButtonBox::ActionRole);
    m_retry = buttons->addButton(tr("Retry &failed"), QDialogButtonBox::ActionRole);
    m_save = buttons->addButton(tr("Sa&ve report..."), QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    m_start->setObjectName(QStringLiteral("btnBatchStart"));
    m_cancel->setObjectName(QStringLiteral("btnBatchCancel"));
    m_retry->setObjectName(QStringLiteral("btnBatchRetry"));
    m_save->setObjectName(QStringLiteral("btnBatchSave"));
    close->setObjectName(QStringLiteral("btnBatchClose"));
    layout->addWidget(buttons);
    connect(m_start, &QPushButton::clicked, this, &BatchDialog::startRequested);
    connect(m_cancel, &QPushButton::clicked, this, &BatchDialog::cancelRequested);
    connect(m_retry, &QPushButton::clicked, this, &BatchDialog::retryRequested);
    connect(m_save, &QPushButton::clicked, this, &BatchDialog::saveReportRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    setRunning(false, false);
    m_save->setEnabled(false);
    resize(620, sizeHint().height());
}

QLineEdit *BatchDialog::pathRow(QFormLayout *form, const QString &label, const QString &filter,
    const QString &accessible, const QString &browseName)
{
    auto *row = new QHBoxLayout;
    auto *edit = new QLineEdit(m_choiceBox);
    edit->setAccessibleName(accessible);
    auto *browse = new QPushButton(tr("Browse..."), m_choiceBox);
    browse->setAccessibleName(browseName);
    browse->setObjectName(QStringLiteral("btnBrowse") + QString::number(form->rowCount()));
    row->addWidget(edit, 1);
    row->addWidget(browse);
    form->addRow(label, row);
    if (auto *caption = qobject_cast<QLabel *>(form->labelForField(row)))
        caption->setBuddy(edit);
    connect(browse, &QPushButton::clicked, this, [this, edit, label, filter] {
        FileDialogRequest request;
        request.caption = QString(label).remove(u'&').remove(u':');
        request.filter = filter;
        const QString path = AskFileName(this, request);
        if (!path.isEmpty())
            edit->setText(path);
    });
    return edit;
}

BatchDialog::Choice BatchDialog::choice() const
{
    return { m_profile->text().trimmed(), m_csv->text().trimmed(), m_resume->text().trimmed(),
        m_sta->isChecked(), m_ap->isChecked(), m_common->isChecked(), m_parallel->value(),
        m_restart->isChecked() };
}

void BatchDialog::setModuleCount(int count)
{
    // English says "1 module" and "2 modules"; other languages choose among their own plural
    // forms of each.
    m_count->setText(count == 1 ? tr("%n module ticked in the list.", nullptr, count)
                                : tr("%n modules ticked in the list.", nullptr, count));
}

void BatchDialog::showNotes(const QStringList &notes, bool problem)
{
    // A problem keeps the palette's text colour and says so in words, legible in any theme.
    m_notes->setText(notes.join(QLatin1Char('\n')));
    QFont font = m_notes->font();
    font.setBold(problem);
    m_notes->setFont(font);
}

void BatchDialog::showSummary(const QString &text)
{
    m_summary->setText(text);
}

void BatchDialog::setRunning(bool running, bool anyFailed)
{
    m_choiceBox->setEnabled(!running);
    m_start->setEnabled(!running);
    m_cancel->setEnabled(running);
    m_retry->setEnabled(!running && anyFailed);
    m_save->setEnabled(true);
}

} // namespace zel
