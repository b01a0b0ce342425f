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
    setWindowTitle(QStringLiteral("Apply profile to selected modules"));
    auto *layout = new QVBoxLayout(this);
    m_count = new QLabel(this);
    layout->addWidget(m_count);
    m_choiceBox = new QWidget(this);
    auto *form = new QFormLayout(m_choiceBox);
    form->setContentsMargins(0, 0, 0, 0);
    m_profile = pathRow(form, QStringLiteral("&Template profile:"),
        QStringLiteral("Profile ( *.ini )"), QStringLiteral("Template profile file"));
    m_csv = pathRow(form, QStringLiteral("Per-module &values (CSV):"),
        QStringLiteral("CSV ( *.csv )"), QStringLiteral("CSV of per-module values"));
    m_csv->setPlaceholderText(QStringLiteral("optional: MAC,COMMON moduleid,STA IPaddr ..."));
    m_resume = pathRow(form, QStringLiteral("&Resume from report:"),
        QStringLiteral("CSV ( *.csv )"), QStringLiteral("Report to resume from"));
    m_resume->setPlaceholderText(QStringLiteral("optional: modules it lists as done are skipped"));
    auto *groups = new QHBoxLayout;
    m_sta = new QCheckBox(QStringLiteral("&STA"), m_choiceBox);
    m_ap = new QCheckBox(QStringLiteral("A&P"), m_choiceBox);
    m_common = new QCheckBox(QStringLiteral("&COMMON"), m_choiceBox);
    for (QCheckBox *box : { m_sta, m_ap, m_common }) {
        box->setChecked(true);
        groups->addWidget(box);
    }
    groups->addStretch();
    form->addRow(QStringLiteral("Groups to write:"), groups);
    m_parallel = new QSpinBox(m_choiceBox);
    m_parallel->setRange(1, 64);
    m_parallel->setValue(8);
    form->addRow(QStringLiteral("&At once:"), m_parallel);
    m_restart = new QCheckBox(
        QStringLiteral("Restart each module after its write and find it again by its MAC"),
        m_choiceBox);
    form->addRow(QString(), m_restart);
    layout->addWidget(m_choiceBox);
    m_notes = new QLabel(this);
    m_notes->setWordWrap(true);
    m_notes->setAccessibleName(QStringLiteral("Batch notes"));
    layout->addWidget(m_notes);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAccessibleName(QStringLiteral("Batch summary"));
    layout->addWidget(m_summary);
    auto *buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(QStringLiteral("&Start"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("Ca&ncel batch"), QDialogButtonBox::ActionRole);
    m_retry = buttons->addButton(QStringLiteral("Retry &failed"), QDialogButtonBox::ActionRole);
    m_save = buttons->addButton(QStringLiteral("Sa&ve report..."), QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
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

QLineEdit *BatchDialog::pathRow(
    QFormLayout *form, const QString &label, const QString &filter, const QString &accessible)
{
    auto *row = new QHBoxLayout;
    auto *edit = new QLineEdit(m_choiceBox);
    edit->setAccessibleName(accessible);
    auto *browse = new QPushButton(QStringLiteral("Browse..."), m_choiceBox);
    browse->setAccessibleName(QStringLiteral("Browse for the ") + accessible.toLower());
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
    m_count->setText(count == 1 ? QStringLiteral("1 module ticked in the list.")
                                : QStringLiteral("%1 modules ticked in the list.").arg(count));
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
