#pragma once

#include <QString>
#include <QUrl>

namespace zel {

// Whether the program may hand `url` to a browser, a web view or an HTTP request: only http and
// https, so that a page, a setting or a module can never make it open a file, run a custom
// scheme's handler or load anything local. Header only, for the web view module too.
inline bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https");
}

} // namespace zel
