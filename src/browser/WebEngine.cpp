#include "browser/WebEngine.h"

#include "browser/ReportPdfPrinter.h"
#include "course/LazyBrowser.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The pages shown here are pushed by others, not chosen by the teacher. A dialog of theirs is
// modal over the whole window: a prompt that asks for the teacher's password in the program's
// name, or alerts that follow one another without end. They get none; to the page an alert
// passes at once, and a confirmation or a prompt is declined.
class PageWithoutDialogs : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        // The engine asks through this confirmation too whether a page that wants to keep the
        // teacher may be left; it may always be, so that no page holds the browser.
        return message == QCoreApplication::translate("QWebEnginePage",
                                                      "Are you sure you want to leave this page? "
                                                      "Changes that you made may not be saved.");
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
};

} // namespace

QWidget* WebEngine::MakeView() {
    auto* view = new QWebEngineView;
    view->setPage(new PageWithoutDialogs(view));
    // No windows opened by script without a click, and a local document reads neither other
    // local files nor anything from the network.
    QWebEngineSettings* settings = view->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    return view;
}

void WebEngine::Load(QWidget* view, const QUrl& url) {
    static_cast<QWebEngineView*>(view)->load(url);
}

std::unique_ptr<ReportPrinter> WebEngine::MakePrinter() {
    return std::make_unique<ReportPdfPrinter>();
}

WebEngine& ProgramWebEngine() {
    static WebEngine engine;
    return engine;
}

QWebEngineView* EngineView(LazyBrowser* browser) {
    return qobject_cast<QWebEngineView*>(browser->View());
}
