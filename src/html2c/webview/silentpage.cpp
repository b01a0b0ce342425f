#include "silentpage.h"

#include "common/webaddress.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace zel {

Q_LOGGING_CATEGORY(lcWeb, "zel.web", QtWarningMsg)

namespace {

// The default browser (or what QDesktopServices::setUrlHandler put in its place).
void openExternally(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

// Hands the address of a link that asked for a new window to the default browser, then goes.
class NewWindowCatcher : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        if (SilentPage::isExternalAddress(url))
            openExternally(url);
        else
            qCDebug(lcWeb) << "new-window link ignored:" << url;
        deleteLater();
        return false;
    }
};

} // namespace

bool SilentPage::isExternalAddress(const QUrl &url)
{
    return isWebAddress(url);
}

bool SilentPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Loads the program asks for, reloads and redirects go through; what the page starts
    // (a click, a form sent) may not leave the document.
    if ((type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted) || !isMainFrame)
        return true;
    if (url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment))
        return true; // an anchor within the page
    if (isExternalAddress(url))
        openExternally(url);
    else
        qCDebug(lcWeb) << "link ignored:" << url;
    return false;
}

QWebEnginePage *SilentPage::createWindow(WebWindowType)
{
    return new NewWindowCatcher(profile(), this);
}

void SilentPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    qCDebug(lcWeb) << "alert:" << msg;
}

bool SilentPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    qCDebug(lcWeb) << "confirm:" << msg;
    return false;
}

bool SilentPage::javaScriptPrompt(const QUrl &, const QString &msg, const QString &, QString *)
{
    qCDebug(lcWeb) << "prompt:" << msg;
    return false;
}

void SilentPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel, const QString &message, int lineNumber, const QString &sourceID)
{
    qCDebug(lcWeb) << sourceID << lineNumber << message;
}

QStringList SilentPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    return {};
}

} // namespace zel
