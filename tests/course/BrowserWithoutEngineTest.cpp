// The pages alone link no browser engine: a browser given none keeps the address it was sent
// to and makes nothing, however it is shown.

#include "course/BrowserPage.h"
#include "course/LazyBrowser.h"
#include "report/Form_Report.h"

#include <QApplication>
#include <QUrl>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct ShownBrowser {
    const char* what;
    // Shows a browser that was sent to `url`; returns it and the window that holds it.
    std::function<std::pair<LazyBrowser*, std::unique_ptr<QWidget>>(const QUrl& url)> show;
};

TEST(BrowserWithoutEngine, AddressesWaitAndNothingIsMade) {
    const ShownBrowser cases[] = {
        {"the Web Browser page",
         [](const QUrl& url) {
             auto page = std::make_unique<BrowserPage>();
             page->WebBrowser1->Load(url);
             page->show();
             return std::pair<LazyBrowser*, std::unique_ptr<QWidget>>{page->WebBrowser1,
                                                                      std::move(page)};
         }},
        {"the report window",
         [](const QUrl& url) {
             auto window = std::make_unique<Form_Report>(nullptr, nullptr);
             window->ShowReport(QStringLiteral("Lesson report"), url);
             return std::pair<LazyBrowser*, std::unique_ptr<QWidget>>{window->Browser_Report,
                                                                      std::move(window)};
         }},
    };
    for (const ShownBrowser& shown : cases) {
        SCOPED_TRACE(shown.what);
        auto [browser, window] = shown.show(QUrl(QStringLiteral("http://127.0.0.1:9/unit3.html")));
        // Showing is where the view would be made; what it would post runs too.
        QApplication::processEvents();
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->View(), nullptr);
        EXPECT_FALSE(browser->HasView());
        EXPECT_TRUE(browser->findChildren<QWidget*>().isEmpty());
        for (const QWidget* top : QApplication::topLevelWidgets())
            EXPECT_NE(top->objectName(), QStringLiteral("BrowserWindow"));
    }
}

} // namespace
