// The program's browser engine behind the pages: a browser that waited for it, and the lesson
// report printed to PDF, whole or not at all, told when done or failed.

#include "browser/ReportPdfPrinter.h"
#include "browser/WebEngine.h"
#include "course/LazyBrowser.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// Far beyond what the engine takes on a busy machine; only a print that never ends reaches it.
constexpr int Patience = 120000;

// The ASSERT only leaves this helper when the open fails. The calling test then goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so the `%PDF-` check fails instead of raising an
// error.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a new folder, printer and pair of spies. The spies are declared after the
// printer, so they are built after it and connected before any print.
class BrowserEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        html = folder.filePath(QStringLiteral("report.html"));
        Write(html, "<html><body><h1>Lesson report</h1><p>French, 3B</p></body></html>");
    }

    // Waits until the printer has told of one more print, done or failed.
    void AwaitOneMore() {
        // The count is taken before waiting. The single-shot timer ends the loop after `Patience`
        // even when no signal comes.
        const qsizetype before = printed.size() + failed.size();
        QEventLoop loop;
        QTimer::singleShot(Patience, &loop, &QEventLoop::quit);
        const auto told = [&] {
            if (printed.size() + failed.size() > before)
                loop.quit();
        };
        QObject::connect(&printer, &ReportPrinter::Printed, &loop, told, Qt::QueuedConnection);
        QObject::connect(&printer, &ReportPrinter::Failed, &loop, told, Qt::QueuedConnection);
        loop.exec();
    }

    QTemporaryDir folder;
    QString html;
    ReportPdfPrinter printer;
    QSignalSpy printed{&printer, &ReportPrinter::Printed};
    QSignalSpy failed{&printer, &ReportPrinter::Failed};
};

// The browser holds the address and the accessible name until it gets an engine. Then it creates
// one view that loads the address, and later calls return that same view.
TEST_F(BrowserEngineTest, WaitingAddressGoesToTheViewOnceTheEngineIsGiven) {
    LazyBrowser browser;
    browser.setAccessibleName(QStringLiteral("Web Browser"));
    const QUrl address = QUrl::fromLocalFile(html);
    browser.Load(address);
    browser.show();
    EXPECT_FALSE(browser.HasView());

    browser.SetEngine(&ProgramWebEngine());
    QWebEngineView* view = EngineView(&browser);
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(Patience));
    EXPECT_TRUE(loaded.first().at(0).toBool());
    EXPECT_EQ(view->url(), address);
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Web Browser"));
    EXPECT_EQ(EngineView(&browser), view);
}

TEST_F(BrowserEngineTest, PrintsWholeOrTellsWhyNot) {
    struct Case {
        const char* what;
        QString from;
        QString to;
        bool done;
        ReportPrinter::Failure failure;
    };
    // One case succeeds, one fails at layout because the source is missing, and one fails at
    // writing because the target folder is missing. Only a write failure carries a third,
    // non-empty message argument.
    const Case cases[] = {
        {"a report", html, folder.filePath(QStringLiteral("report.pdf")), true, {}},
        {"a report that is not there", folder.filePath(QStringLiteral("gone.html")),
         folder.filePath(QStringLiteral("gone.pdf")), false, ReportPrinter::Failure::NotLaidOut},
        {"into a folder that is not there", html,
         folder.filePath(QStringLiteral("no-such-folder/report.pdf")), false,
         ReportPrinter::Failure::NotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printed.clear();
        failed.clear();
        printer.Print(c.from, c.to);
        AwaitOneMore();
        if (c.done) {
            ASSERT_EQ(printed.size(), 1);
            EXPECT_EQ(printed.first().at(0).toString(), c.to);
            EXPECT_TRUE(failed.isEmpty());
            EXPECT_TRUE(Read(c.to).startsWith("%PDF-"));
        } else {
            ASSERT_EQ(failed.size(), 1);
            EXPECT_TRUE(printed.isEmpty());
            EXPECT_EQ(failed.first().at(0).toString(), c.to);
            EXPECT_EQ(failed.first().at(1).value<ReportPrinter::Failure>(), c.failure);
            if (c.failure == ReportPrinter::Failure::NotWritten) {
                EXPECT_FALSE(failed.first().at(2).toString().isEmpty());
            }
            // On failure, no partial file may be left at the target.
            EXPECT_FALSE(QFile::exists(c.to));
        }
    }
}

TEST_F(BrowserEngineTest, ANewPrintDropsTheOneUnderWay) {
    const QString first = folder.filePath(QStringLiteral("first.pdf"));
    const QString second = folder.filePath(QStringLiteral("second.pdf"));
    const QString third = folder.filePath(QStringLiteral("third.pdf"));
    printer.Print(html, first);
    // The second print comes before the first has finished. Only the second may report, and the
    // first PDF is never written.
    printer.Print(html, second);
    AwaitOneMore();
    // A print after it: whatever the dropped one still had to say would be said by then.
    printer.Print(html, third);
    AwaitOneMore();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed.at(0).at(0).toString(), second);
    EXPECT_EQ(printed.at(1).at(0).toString(), third);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_FALSE(QFile::exists(first));
}

} // namespace
