#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zel {

// One request for a file name: what an open or save dialog is shown with.
struct FileDialogRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString caption;
    QString folder;
    // One filter entry, "Profile ( *.ini )": the text shown, its patterns in the parentheses.
    QString filter;
    // Save: the extension a name typed without one gets ("ini").
    QString defaultSuffix;
    // Save: the name proposed in the folder (empty: none).
    QString fileName;
};

// Asks for a file name with a modal dialog over `parent`; empty when the user cancels. The
// dialogs go through one presenter so that tests can answer them.
QString AskFileName(QWidget *parent, const FileDialogRequest &request);

using FileDialogPresenter = std::function<QString(const FileDialogRequest &)>;
// Replaces the presenter (tests); an empty function restores the real dialogs.
void setFileDialogPresenter(FileDialogPresenter presenter);

} // namespace zel
