#include "progressadapter.h"

#include "windows/tfrmprogressbar.h"

namespace zel {

bool ProgressAdapter::isOpen() const
{
    return TfrmProgressBar::current() != nullptr;
}

void ProgressAdapter::IncError(const QString &commandName)
{
    if (auto *dialog = TfrmProgressBar::current())
        dialog->IncError(commandName);
}

void ProgressAdapter::showRecovery()
{
    if (auto *dialog = TfrmProgressBar::current())
        dialog->showRecovery();
}

void ProgressAdapter::showStopped()
{
    if (auto *dialog = TfrmProgressBar::current())
        dialog->showStopped();
}

void ProgressAdapter::setPosition(int position)
{
    if (auto *dialog = TfrmProgressBar::current())
        dialog->setPosition(position);
}

void ProgressAdapter::setDetail(const QString &detail)
{
    if (auto *dialog = TfrmProgressBar::current())
        dialog->setDetail(detail);
}

} // namespace zel
