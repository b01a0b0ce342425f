/*
 * Passes progress calls on to whichever progress dialog is current at the moment of the call. No
 * pointer to the dialog is kept here, so a sequence can go on reporting after the user has closed
 * it: without a dialog the calls change nothing and errors() gives 0.
 */
#include "progressadapter.h"

#include "windows/tfrmprogressbar.h"

namespace zel {

namespace {

// Runs `action` on the open dialog, if there is one.
template<typename Action>
void withDialog(Action action)
{
    if (auto *dialog = TfrmProgressBar::current())
        action(*dialog);
}

} // namespace

ProgressAdapter::ProgressAdapter(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
}

bool ProgressAdapter::isOpen() const
{
    return TfrmProgressBar::current() != nullptr;
}

void ProgressAdapter::IncError(const QString &commandName)
{
    withDialog([&](TfrmProgressBar &d) { d.IncError(commandName); });
}

void ProgressAdapter::showRecovery()
{
    withDialog([](TfrmProgressBar &d) { d.showRecovery(); });
}

void ProgressAdapter::showStopped()
{
    withDialog([](TfrmProgressBar &d) { d.showStopped(); });
}

// Differs from IncError in that it only sets a red status text and adds nothing to the count
// itself.
void ProgressAdapter::showAlarm(const QString &text)
{
    withDialog([&](TfrmProgressBar &d) { d.setStatus(text, Qt::red); });
}

void ProgressAdapter::setPosition(int position)
{
    withDialog([&](TfrmProgressBar &d) { d.setPosition(position); });
}

void ProgressAdapter::setDetail(const QString &detail)
{
    withDialog([&](TfrmProgressBar &d) { d.setDetail(detail); });
}

// Needed before the picture, maximum and caption are set, since without an open dialog those calls
// are dropped rather than remembered.
void ProgressAdapter::ShowProgressDialog()
{
    TfrmProgressBar::ShowProgressDialog(m_mainWindow);
}

void ProgressAdapter::setPicture(Picture picture)
{
    withDialog([&](TfrmProgressBar &d) {
        d.setPicture(picture);
    });
}

void ProgressAdapter::setMaximum(int maximum)
{
    withDialog([&](TfrmProgressBar &d) { d.setMaximum(maximum); });
}

void ProgressAdapter::setCaption(const QString &caption)
{
    withDialog([&](TfrmProgressBar &d) { d.setWindowTitle(caption); });
}

// The count lives in the dialog and goes with it, so 0 can mean either no errors or no dialog;
// isOpen() tells the two apart.
int ProgressAdapter::errors() const
{
    const TfrmProgressBar *dialog = TfrmProgressBar::current();
    return dialog ? dialog->errors : 0;
}

void ProgressAdapter::resetErrors()
{
    withDialog([](TfrmProgressBar &d) { d.errors = 0; });
}

void ProgressAdapter::close()
{
    withDialog([](TfrmProgressBar &d) { d.close(); });
}

} // namespace zel
