#pragma once

#include "link/progresssink.h"

namespace zel {

// The link's view of the progress dialog: whichever dialog is open at the moment, or none.
class ProgressAdapter final : public ProgressSink
{
public:
    bool isOpen() const override;
    void IncError(const QString &commandName) override;
    void showRecovery() override;
    void showStopped() override;
    void setPosition(int position) override;
    void setDetail(const QString &detail) override;
};

} // namespace zel
