#include "changelistdialog.h"

#include "ui_changelistdialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace zel {

namespace {

ChangeListPresenter &presenter()
{
    static ChangeListPresenter current;
    return current;
}

} // namespace

ChangeListDialog::ChangeListDialog(const ChangeListRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ChangeListDialog>())
{
    m_ui->setupUi(this);
    setWindowTitle(request.title);
    m_ui->lbIntro->setText(request.intro);
    fillRows(request);
    m_ui->lbNotes->setText(request.notes.join(QStringLiteral("\n\n")));
    m_ui->lbNotes->setVisible(!request.notes.isEmpty());
    m_ui->cbFollow->setVisible(!request.followQuestion.isEmpty());
    m_ui->cbFollow->setText(request.followQuestion);
    m_ui->cbFollow->setChecked(true);
    m_ui->grGroups->setVisible(request.kind == ChangeListRequest::Kind::Profile);
    for (const QString &group : request.groups) {
        auto *box = new QCheckBox(group, m_ui->grGroups);
        box->setObjectName(QStringLiteral("cbGroup") + group);
        box->setChecked(true);
        m_ui->layGroups->addWidget(box);
    }
    addButtons(request);
}

ChangeListDialog::~ChangeListDialog() = default;

void ChangeListDialog::fillRows(const ChangeListRequest &request)
{
    m_ui->twChanges->setVisible(!request.rows.isEmpty());
    for (const ChangeListRow &row : request.rows) {
        auto *item
            = new QTreeWidgetItem(m_ui->twChanges, { row.group, row.setting, row.now, row.next });
        if (row.nowUnknown) {
            QFont font = item->font(2);
            font.setItalic(true);
            item->setFont(2, font);
        }
    }
    for (int column = 0; column < m_ui->twChanges->columnCount(); ++column)
        m_ui->twChanges->resizeColumnToContents(column);
}

void ChangeListDialog::addButtons(const ChangeListRequest &request)
{
    QDialogButtonBox *box = m_ui->buttons;
    const bool write = request.kind == ChangeListRequest::Kind::Write;
    QPushButton *all
        = box->addButton(write ? tr("Write all lines") : tr("Load"), QDialogButtonBox::AcceptRole);
    all->setObjectName(QStringLiteral("btnAll"));
    connect(all, &QPushButton::clicked, this, [this] { finish(true, false); });
    QPushButton *changed = nullptr;
    if (write && request.offerChangedOnly) {
        changed = box->addButton(tr("Write changed lines only"), QDialogButtonBox::AcceptRole);
        changed->setObjectName(QStringLiteral("btnChanged"));
        connect(changed, &QPushButton::clicked, this, [this] { finish(true, true); });
    }
    QPushButton *cancel = box->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(cancel, &QPushButton::clicked, this, [this] { finish(false, false); });
    // Enter does the usual thing unless there is something to be careful about.
    QPushButton *usual = changed ? changed : all;
    QPushButton *preferred = request.cautious ? cancel : usual;
    for (QPushButton *button : { all, changed, cancel }) {
        if (button)
            button->setAutoDefault(button == preferred);
    }
    preferred->setDefault(true);
    preferred->setFocus();
}

void ChangeListDialog::finish(bool accepted, bool changedOnly)
{
    m_answer.accepted = accepted;
    m_answer.changedOnly = changedOnly;
    m_answer.follow = m_ui->cbFollow->isVisibleTo(this) && m_ui->cbFollow->isChecked();
    for (QCheckBox *box : m_ui->grGroups->findChildren<QCheckBox *>()) {
        if (box->isChecked())
            m_answer.groups << box->text();
    }
    accepted ? accept() : reject();
}

ChangeListAnswer AskChangeList(QWidget *parent, const ChangeListRequest &request)
{
    if (presenter())
        return presenter()(request);
    ChangeListDialog dialog(request, parent);
    dialog.exec();
    return dialog.answer();
}

void setChangeListPresenter(ChangeListPresenter p)
{
    presenter() = std::move(p);
}

} // namespace zel
