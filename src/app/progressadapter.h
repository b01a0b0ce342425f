#pragma once

#include "config/sequenceprogress.h"

class QWidget;

namespace zel {

// The sequences' and the link's view of the progress dialog: whichever dialog is open at the
// moment, or none.
class ProgressAdapter final : public SequenceProgress
{
public:
    explicit ProgressAdapter(QWidget *mainWindow);

    bool isOpen() const override;
    void IncError(const QString &commandName) override;
    void showRecovery() override;
    void showStopped() override;
    void showAlarm(const QString &text) override;
    void setPosition(int position) override;
    void setDetail(const QString &detail) override;

    void ShowProgressDialog() override;
    void setPicture(Picture picture) override;
    void setMaximum(int maximum) override;
    void setCaption(const QString &caption) override;
    int errors() const override;
    void resetErrors() override;
    void close() override;

private:
    QWidget *m_mainWindow;
};

} // namespace zel
