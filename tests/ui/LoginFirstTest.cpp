// The program's own window shows its login dialog before the pages and the features exist; they
// are built once the dialog has painted, and the window that finally appears is the one a whole
// build makes.

#include "FormFixture.h"
#include "journal/LessonArchiveController.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LoginFirst : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(firstFolder.isValid());
        firstServices = services;
        firstServices.dialogs = firstDialogs;
        firstServices.appPath = firstFolder.path();
        first = std::make_unique<TForm_Main>(firstServices, nullptr, TForm_Main::Build::LoginFirst);
    }
    void TearDown() override { first.reset(); }

    // Shows the window; the scripted login is cancelled.
    static void ShowWithLoginCancelled(TForm_Main& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QTemporaryDir firstFolder;
    Services firstServices;
    std::shared_ptr<ScriptedDialogs> firstDialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<TForm_Main> first;
};

// Every widget of the window outside its dialogs: its place among its ancestors, its class,
// whether it shows with the window, and where.
QStringList WidgetTree(TForm_Main& window) {
    QStringList tree;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue;
        QString path;
        bool inDialog = false;
        for (QObject* at = widget; at && at != &window; at = at->parent()) {
            inDialog = inDialog || qobject_cast<QDialog*>(at);
            path.prepend(at->objectName() + QLatin1Char('/'));
        }
        if (inDialog)
            continue;
        const QRect at = widget->geometry();
        tree << QStringLiteral("%1 %2 shown=%3 at=%4,%5 %6x%7")
                    .arg(path, QLatin1String(widget->metaObject()->className()))
                    .arg(widget->isVisibleTo(&window))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(at.width())
                    .arg(at.height());
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

QStringList Tabs(const TForm_Main& window) {
    QStringList tabs;
    for (int i = 0; i < window.PageControl_Main->count(); ++i)
        tabs << window.PageControl_Main->widget(i)->objectName() + QLatin1Char('=') +
                    window.PageControl_Main->tabText(i);
    return tabs;
}

QStringList Shortcuts(const TForm_Main& window) {
    QStringList shortcuts;
    for (const QAction* action : window.actions())
        shortcuts << action->objectName() + QLatin1Char('=') + action->shortcut().toString();
    return shortcuts;
}

TEST_F(LoginFirst, TheDialogPaintsBeforeThePagesWhichAreBuiltWhileItShows) {
    // Made, the window has its frame and its login dialog, and no page yet.
    EXPECT_FALSE(first->Built());
    EXPECT_EQ(first->Ui.Chat, nullptr);
    EXPECT_EQ(first->Chat, nullptr);
    ASSERT_NE(first->Form_Login, nullptr);
    ASSERT_NE(first->StatusBar, nullptr);

    bool builtBeforePaint = true;
    bool builtWhileOpen = false;
    bool archiveOpenedWhileOpen = false;
    firstDialogs->onDialog = [&](QDialog& dialog) {
        builtBeforePaint = first->Built();
        // The real dialog, painted as the teacher sees it.
        dialog.show();
        builtWhileOpen = QTest::qWaitFor(
            [&] { return first->Built() && first->LessonArchive->Writer() != nullptr; });
        archiveOpenedWhileOpen = first->LessonArchive->Writer() != nullptr;
        EXPECT_TRUE(dialog.isVisible());
        dialog.hide();
        return int(QDialog::Rejected);
    };
    ShowWithLoginCancelled(*first);
    EXPECT_EQ(firstDialogs->dialogsShown, 1);
    EXPECT_FALSE(builtBeforePaint);
    EXPECT_TRUE(builtWhileOpen);
    EXPECT_TRUE(archiveOpenedWhileOpen);
    EXPECT_EQ(first->Ui.Meeting->dtsDate->date(), QDate::currentDate());
}

TEST_F(LoginFirst, TheWindowThatAppearsIsTheWholeWindow) {
    // The login returns at once, before any paint: what is left is built before the window
    // appears. Both windows open the same way, so they must match widget for widget.
    dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    firstDialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    ShowWithLoginCancelled(*form);
    ShowWithLoginCancelled(*first);
    ASSERT_TRUE(first->Built());
    EXPECT_EQ(first->geometry(), form->geometry());
    form->grab();
    first->grab();

    EXPECT_EQ(Tabs(*first), Tabs(*form));
    EXPECT_EQ(first->PageControl_Main->currentWidget()->objectName(),
              form->PageControl_Main->currentWidget()->objectName());
    EXPECT_EQ(Shortcuts(*first), Shortcuts(*form));
    EXPECT_EQ(first->windowTitle(), form->windowTitle());
    const QStringList built = WidgetTree(*first);
    const QStringList whole = WidgetTree(*form);
    EXPECT_EQ(built.size(), whole.size());
    for (qsizetype i = 0; i < std::min(built.size(), whole.size()); ++i)
        if (built[i] != whole[i]) {
            ADD_FAILURE() << "first difference: " << built[i].toStdString() << " | "
                          << whole[i].toStdString();
            break;
        }
    EXPECT_NE(first->LessonArchive->Writer(), nullptr);
}

TEST_F(LoginFirst, EndsCleanlyWhetherItWasShownOrNot) {
    // Gone before it was ever shown: nothing was built, and nothing is left running.
    first.reset();
    // Closed before it was shown (the desktop's session ending during the start): it is built
    // and ends as a whole window does.
    first = std::make_unique<TForm_Main>(firstServices, nullptr, TForm_Main::Build::LoginFirst);
    EXPECT_TRUE(first->close());
    EXPECT_TRUE(first->Built());
    ASSERT_NE(first->Ui.Chat, nullptr);
    first.reset();
}

} // namespace
