#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class ChangeListDialog;
}

class QAbstractButton;

namespace zel {

// One row of a change list: a setting, its value now and the value it would get.
struct ChangeListRow
{
    QString group;
    QString setting;
    QString now;
    QString next;
    // The value now is not known (not read from the module): shown in italics.
    bool nowUnknown = false;
};

// What a change list asks: a write (all lines, only the changed ones, or nothing, and whether
// to follow the module through a restart) or a profile (which of its groups to take).
struct ChangeListRequest
{
    enum class Kind { Write, Profile };
    Kind kind = Kind::Write;
    QString title;
    QString intro;
    QList<ChangeListRow> rows;
    // Warnings shown under the list (fields not read, a lock-out, empty fields).
    QStringList notes;
    // Write: whether "changed lines only" is offered; the follow question (empty: none).
    bool offerChangedOnly = true;
    QString followQuestion;
    // Write: the safe answer is the default button (there is something to be careful about).
    bool cautious = false;
    // Profile: the groups to choose from, all ticked at first.
    QStringList groups;
};

struct ChangeListAnswer
{
    bool accepted = false;
    bool changedOnly = false;
    bool follow = false;
    QStringList groups;
};

// The change list shown before a write or a profile load is applied. It only shows a request
// and returns the answer; the request is made by whoever knows the plan.
class ChangeListDialog : public QDialog
{
    Q_OBJECT

public:
    ChangeListDialog(const ChangeListRequest &request, QWidget *parent = nullptr);
    ~ChangeListDialog() override;

    ChangeListAnswer answer() const { return m_answer; }

private:
    void fillRows(const ChangeListRequest &request);
    void addButtons(const ChangeListRequest &request);
    void finish(bool accepted, bool changedOnly);

    std::unique_ptr<Ui::ChangeListDialog> m_ui;
    ChangeListAnswer m_answer;
};

// Shows the change list modally over `parent` and returns the answer (not accepted when the
// user cancels). Goes through one presenter so that tests can answer it.
ChangeListAnswer AskChangeList(QWidget *parent, const ChangeListRequest &request);
using ChangeListPresenter = std::function<ChangeListAnswer(const ChangeListRequest &)>;
// Replaces the presenter (tests); an empty function restores the real dialog.
void setChangeListPresenter(ChangeListPresenter presenter);

} // namespace zel
