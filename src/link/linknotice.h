#pragma once

#include <QMetaType>
#include <QString>

namespace zel {

// What the window says next to START about the serial link when something needs the user: a
// port that did not open, a module that does not answer, the search for its baud rate, an
// adapter that went away and came back. One at a time; Kind::None shows nothing.
struct LinkNotice
{
    enum class Kind {
        None,
        OpenFailed, // the port did not open
        NoModule, // the port opened, nothing answered the AT-mode entry
        Searching, // the baud rate search is under way
        Found, // the search found the module
        NotFound, // no rate answered
        Gone, // the adapter went away; waiting for it
        Back, // it is back: reconnect?
    };
    enum Action {
        NoAction = 0,
        FindBaudRate = 1,
        CancelSearch = 2,
        Reconnect = 4,
        // The "reconnect by itself" choice is shown with the notice.
        AutoReconnectChoice = 8,
    };

    Kind kind = Kind::None;
    QString headline;
    QString advice;
    // The port's own words, for a tooltip.
    QString detail;
    int actions = NoAction;

    bool warning() const
    {
        return kind == Kind::OpenFailed || kind == Kind::NoModule || kind == Kind::NotFound
            || kind == Kind::Gone;
    }
    friend bool operator==(const LinkNotice &, const LinkNotice &) = default;
};

} // namespace zel

Q_DECLARE_METATYPE(zel::LinkNotice)
