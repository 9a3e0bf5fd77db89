// The embedded browser and the page changes of the main window.

#include "course/LazyBrowser.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineView>

void TForm_Main::NavigateToUrlBox() {
    const QString address = URLs->currentText();
    // The empty address shows an empty page instead of an error page.
    WebBrowser1->View()->load(address.isEmpty() ? QUrl(QStringLiteral("about:blank"))
                                                : QUrl::fromUserInput(address));
}

void TForm_Main::PageControl_MainChange() {
    if (PageControl_Main->currentWidget() == ts_WhiteBoard)
        Action_RefreshlistExecute();
}
