// The embedded browser and the page changes of the main window.

#include "course/LazyBrowser.h"
#include "course/ShellTargets.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineView>

void TForm_Main::NavigateToUrlBox() {
    // Whatever is in the box may have come from another participant.
    const QString text = URLs->currentText();
    const CourseAddress address = AddressOfText(text, QDir::currentPath());
    if (address.kind == CourseAddress::Kind::Blank) {
        // The empty address shows an empty page instead of an error page.
        WebBrowser1->View()->load(QUrl(QStringLiteral("about:blank")));
        return;
    }
    if (!IsSafeBrowserAddress(address)) {
        SetStatusText(EventPanel, QStringLiteral("Blocked: ") + text);
        return;
    }
    WebBrowser1->View()->load(address.url);
}

void TForm_Main::PageControl_MainChange() {
    if (PageControl_Main->currentWidget() == ts_WhiteBoard)
        Action_RefreshlistExecute();
}
