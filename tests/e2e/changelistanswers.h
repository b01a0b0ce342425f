#pragma once

#include "windows/changelistdialog.h"

#include <QList>

namespace zel::test {

// Answers the change lists that a test's writes and profile loads show, as a user who reads
// them and goes on (all lines, the module followed through a restart, every group of a
// profile), and keeps what they showed. Set `answer` to answer otherwise.
class ChangeListAnswers
{
public:
    ChangeListAnswers()
    {
        answer.accepted = true;
        answer.follow = true;
        setChangeListPresenter([this](const ChangeListRequest &request) {
            requests << request;
            ChangeListAnswer given = answer;
            if (given.groups.isEmpty())
                given.groups = request.groups;
            return given;
        });
    }
    ~ChangeListAnswers() { setChangeListPresenter({}); }
    ChangeListAnswers(const ChangeListAnswers &) = delete;
    ChangeListAnswers &operator=(const ChangeListAnswers &) = delete;

    ChangeListAnswer answer;
    QList<ChangeListRequest> requests;
};

} // namespace zel::test
