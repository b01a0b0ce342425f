#include "closequery.h"

#include "components/abstractcomport.h"
#include "rs232link.h"

namespace zel {

CloseQuery::CloseQuery(Rs232Link &link)
    : m_link(link)
{ }

bool CloseQuery::FormCloseQuery()
{
    m_link.stopDiagnostics();
    AbstractComPort &port = m_link.port();
    if (m_link.ClosingStep() == 0 && port.Connected() && m_link.InATMode()) {
        m_link.leaveAtModeBeforeClose();
        return false;
    }
    // The serial component's own close hook waits for its worker to end.
    if (port.Active())
        port.setActive(false);
    return true;
}

} // namespace zel
