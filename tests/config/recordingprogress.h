#pragma once

#include "config/sequenceprogress.h"

#include <QStringList>

// The progress dialog as the sequencer and the link see it, recording what was done to it.
// Positions beyond the maximum are clamped, as a progress bar shows them.
class RecordingSequenceProgress : public zel::SequenceProgress
{
public:
    bool isOpen() const override { return open; }
    void IncError(const QString &commandName) override;
    void showRecovery() override;
    void showStopped() override;
    void showAlarm(const QString &text) override { statuses << text; }
    void setPosition(int value) override;
    void setDetail(const QString &text) override
    {
        detail = text;
        details << text;
    }

    void ShowProgressDialog() override;
    void setPicture(Picture value) override { picture = value; }
    void setMaximum(int value) override { maximum = value; }
    void setCaption(const QString &text) override { caption = text; }
    int errors() const override { return open ? errorCount : 0; }
    void resetErrors() override { errorCount = 0; }
    void close() override;

    bool open = false;
    int shows = 0;
    int closes = 0;
    int errorCount = 0;
    QStringList errorNames;
    bool errorsHidden = false;
    // The status line texts in the order shown.
    QStringList statuses;
    int position = 0;
    int maximum = 12;
    Picture picture = Picture::Read;
    QString caption;
    QString detail;
    // Every detail line shown, in order.
    QStringList details;
};
