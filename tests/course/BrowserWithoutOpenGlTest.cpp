// The Web Browser page on a display that offers no OpenGL: a real X server (Xvfb) whose OpenGL
// the Qt platform is told not to use. The window, its pages and their painting must go on; the
// page says why it shows no web pages.
//
// The window under test lives in a second run of this test program, started with that display:
// the platform is chosen once per process, and a fault there must not take this program down.

#include "FormFixture.h"
#include "course/LazyBrowser.h"

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

namespace {

constexpr char ChildVariable[] = "QUORVANE_TEST_NO_OPENGL_CHILD";

// Runs in the second process only, on the display without OpenGL.
class BrowserWithoutOpenGlChild : public FormTest {};

TEST_F(BrowserWithoutOpenGlChild, PageTellsWhyAndTheWindowGoesOn) {
    if (qEnvironmentVariableIsEmpty(ChildVariable))
        GTEST_SKIP() << "runs only inside BrowserWithoutOpenGl.PageTellsWhyAndTheWindowGoesOn";
    EXPECT_FALSE(LazyBrowser::CanShowBrowser());

    auto* browser = form->findChild<LazyBrowser*>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(browser, nullptr);
    // Showing the window runs the login, cancelled here.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    browser->Load(QUrl(QStringLiteral("http://127.0.0.1:9/unit3.html")));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->PageControl_Main->setCurrentWidget(form->ts_WebBrowser);
    // Painting and flushing the whole window is where a browser view made here brings it down.
    form->repaint();
    QTest::qWait(200);
    form->repaint();

    EXPECT_FALSE(browser->HasView());
    EXPECT_EQ(browser->View(), nullptr);
    const auto* notice = browser->findChild<QLabel*>(QStringLiteral("Label_NoBrowser"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("OpenGL")));
    EXPECT_EQ(notice->textFormat(), Qt::PlainText);

    // Coming back to the page does not add a second notice, and the other pages still paint.
    form->PageControl_Main->setCurrentWidget(form->ts_ChatingRoom);
    form->repaint();
    form->PageControl_Main->setCurrentWidget(form->ts_WebBrowser);
    form->repaint();
    EXPECT_EQ(browser->findChildren<QLabel*>(QStringLiteral("Label_NoBrowser")).size(), 1);
    form->PageControl_Main->setCurrentWidget(form->ts_Classroom);
    form->repaint();
    QTest::qWait(100);
    EXPECT_TRUE(form->isVisible());
}

TEST(BrowserWithoutOpenGl, PageTellsWhyAndTheWindowGoesOn) {
    if (!qEnvironmentVariableIsEmpty(ChildVariable))
        GTEST_SKIP() << "this is the second run itself";
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";

    // -displayfd: the server picks a free display and writes its number on our pipe.
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(30000));
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(30000))
        display += server.readAllStandardOutput();
    ASSERT_TRUE(display.contains('\n')) << "Xvfb did not report its display";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"),
               QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BrowserWithoutOpenGlChild.*")});
    ASSERT_TRUE(child.waitForStarted(30000));
    const bool finished = child.waitForFinished(180000);
    if (!finished)
        child.kill();
    child.waitForFinished(30000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    server.terminate();
    if (!server.waitForFinished(30000))
        server.kill();

    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
