#pragma once

#include "app/filedialogs.h"
#include "app/profilespanel.h"
#include "app/tform1.h"
#include "app/uihelpers.h"
#include "config/moduleconfig.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "testenvironment.h"
#include "windows/changelistdialog.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace zel::test {

// The " Profiles Backup " group's tests in the main window: the file dialogs, message boxes
// and change lists are answered as a test scripts them and recorded, in a settings store of the
// test's own. Call installPresenters() in init() and removePresenters() in cleanup().
class ProfilesFixture : public QObject
{
    Q_OBJECT

protected:
    IsolatedEnvironment m_env;
    QList<FileDialogRequest> m_dialogs;
    QStringList m_answers; // one per dialog, "" for Cancel
    QList<MessageRequest> m_messages;
    QList<ChangeListRequest> m_lists;
    // The groups the change list is answered with (all offered when empty); cancel with none.
    QStringList m_groups;
    bool m_accept = true;

    void installPresenters()
    {
        m_env.clearSettings();
        m_dialogs.clear();
        m_answers.clear();
        m_messages.clear();
        setFileDialogPresenter([this](const FileDialogRequest &request) {
            m_dialogs << request;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
        setMessagePresenter([this](const MessageRequest &request) {
            m_messages << request;
            return QMessageBox::Ok;
        });
        m_lists.clear();
        m_groups.clear();
        m_accept = true;
        setChangeListPresenter([this](const ChangeListRequest &request) {
            m_lists << request;
            ChangeListAnswer answer;
            answer.accepted = m_accept;
            answer.groups = m_groups.isEmpty() ? request.groups : m_groups;
            return answer;
        });
    }

    static void removePresenters()
    {
        setFileDialogPresenter({});
        setMessagePresenter({});
        setChangeListPresenter({});
        ProfilesPanel::setBackupChooser({});
    }

    template<typename T> static T *child(const QWidget &w, const char *name)
    {
        auto *found = w.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    static void click(TForm1 &w, const char *button)
    {
        w.toolsPage();
        child<QPushButton>(w, button)->click();
    }

    // One row for each button of the group.
    static void addButtonRows()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "BitBtn7";
        QTest::newRow("Load") << "BitBtn8";
    }

    QString file(const QString &name) const { return m_env.path() + u'/' + name; }

    static QString statusText(const TForm1 &w) { return child<QLabel>(w, "lbStatusText")->text(); }

    // The items of "Recent" as the user opens it: the files, then "Clear the list".
    static QList<QAction *> recentItems(TForm1 &w)
    {
        w.toolsPage();
        QMenu *menu = child<QPushButton>(w, "btnRecentProfiles")->menu();
        emit menu->aboutToShow();
        return menu->actions();
    }

    static QStringList recentFiles(TForm1 &w)
    {
        QStringList files;
        for (QAction *item : recentItems(w)) {
            if (item->data().isValid())
                files << item->data().toString();
        }
        return files;
    }

    // A window whose record was read, with a module ID and MAC in the tabs.
    static void readModule(TForm1 &w)
    {
        w.link().session().markConfigRead();
        w.config().setText(Field::edModuleID, QStringLiteral("Bench 7"));
        w.config().setText(Field::edWSMAC, QStringLiteral("ACCF23112233"));
    }
};

} // namespace zel::test
