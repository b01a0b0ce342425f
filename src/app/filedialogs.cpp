/*
 * Turns a request into a chosen path, either through an installed presenter function or, when none
 * is set, through a modal QFileDialog.
 */
#include "filedialogs.h"

#include <QFileDialog>

namespace zel {

namespace {

// The function-local static is built on first use, so it needs no start-up order, and the returned
// reference lets the setter replace it.
FileDialogPresenter &presenter()
{
    static FileDialogPresenter instance;
    return instance;
}

} // namespace

QString AskFileName(QWidget *parent, const FileDialogRequest &request)
{
    if (presenter())
        return presenter()(request);
    QFileDialog dialog(parent, request.caption, request.folder, request.filter);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void setFileDialogPresenter(FileDialogPresenter p)
{
    presenter() = std::move(p);
}

} // namespace zel
