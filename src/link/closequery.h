#pragma once

namespace zel {

class Rs232Link;

// The main window's close query on the serial link (FormCloseQuery). A module in AT mode is
// left in transparent mode first: this close is refused, the link sends AT+ENTM, closes the port
// about a second later and asks to close again (Rs232Link::closeRequested), and that second
// query lets the window go. Outside AT mode the port is closed at once.
class CloseQuery
{
public:
    // The link must outlive the query.
    explicit CloseQuery(Rs232Link &link);

    // False refuses this close.
    bool FormCloseQuery();

private:
    Rs232Link &m_link;
};

} // namespace zel
