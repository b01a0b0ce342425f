#pragma once

#include "common/scheduler.h"

namespace zel {

class Rs232Link;

// What other programs may ask of the serial link (the window messages 0x4A5 and 0x4A6 of the
// Windows build): escape the module into AT mode ("+++", "a", twice), or leave AT mode first
// with AT+ENTM and then escape. Each goes out MessageDelay after the request, straight to the
// port, leaving the pending command alone.
class EscapeMessages
{
public:
    static constexpr Millis MessageDelay { 150 };

    // The link must outlive the messages.
    EscapeMessages(Rs232Link &link, Scheduler &scheduler);

    void handleMessage4A5();
    void handleMessage4A6();

private:
    Rs232Link &m_link;
    Scheduler &m_scheduler;
};

} // namespace zel
