/*
 * Exercises the push-permission and image-permission pages inside the whole form against a test
 * server. SetUp adds four online students who hold both rights. Each test then changes the roster,
 * triggers the pages' actions, answers or watches the confirmation questions through the dialog
 * stub, and checks the two lists, the roster flags and the framed lines received. Grants and
 * revokes go out as code 5 for push and 19 for image permission, followed by first name, last
 * name, and -1 to grant or 0 to revoke; the class-wide switches use 14 and 15.
 */
#include "FormFixture.h"
#include "classroom/PermissionsController.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>

namespace {

class PermissionsTest : public CommLinkTest {
protected:
    void SetUp() override {
        CommLinkTest::SetUp();
        // The last student's last name holds a blank, which
        // NamesWithABlankChangeTheListsButSendNothing relies on.
        const std::pair<const char*, const char*> names[] = {
            {"Ann", "Lee"}, {"Tom", "Reed"}, {"Mia", "Stone"}, {"Van", "der Berg"}};
        for (const auto& [first, last] : names) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = first;
            s.LastName = last;
            s.Status = 1;
            s.CanPush = s.CanManageImages = true;
        }
    }

    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    }

    static void Select(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.first());
    }

    // Waits for at least the given byte count, passing a limit of 1000 to WaitForBytes, and
    // returns what arrived.
    QByteArray SentSoFar(qsizetype atLeast) { return server.WaitForBytes(atLeast, 1000); }
};

TEST_F(PermissionsTest, RefreshListsOnlineStudentsAndThoseWithTheRight) {
    // Worked: the first student is offline, the third lacks push and the second lacks image
    // rights. So both online lists hold the last three students, the push list drops the first and
    // third, and the image grant list drops the first and second.
    form->Session->Roster.Item(0).Status = 0; // offline
    form->Session->Roster.Item(2).CanPush = false;
    form->Session->Roster.Item(1).CanManageImages = false;
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    EXPECT_EQ(Items(form->Ui.PushPermissions->ListBox_online),
              QStringList({"Tom Reed", "Mia Stone", "Van der Berg"}));
    EXPECT_EQ(Items(form->Ui.PushPermissions->ListBox_Push),
              QStringList({"Tom Reed", "Van der Berg"}));
    // The image page refreshes only through its own button, never on a page change.
    form->PageControl_Main->setCurrentWidget(form->ts_image);
    // Still empty: showing the image tab alone did not fill its list.
    EXPECT_EQ(form->Ui.ImagePermissions->ListBox_img_online->count(), 0);
    form->Ui.ImagePermissions->Action_ImgMgmtRefresh->trigger();
    EXPECT_EQ(Items(form->Ui.ImagePermissions->ListBox_img_online),
              QStringList({"Tom Reed", "Mia Stone", "Van der Berg"}));
    EXPECT_EQ(Items(form->Ui.ImagePermissions->ListBox_img_grant),
              QStringList({"Mia Stone", "Van der Berg"}));
    // Bringing the push page to the front refreshes it.
    form->Ui.PushPermissions->ListBox_Push->clear();
    form->PageControl_Main->setCurrentWidget(form->ts_WhiteBoard);
    EXPECT_EQ(Items(form->Ui.PushPermissions->ListBox_Push),
              QStringList({"Tom Reed", "Van der Berg"}));
}

TEST_F(PermissionsTest, GrantAsksFirstThenChecksForTheDuplicate) {
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    form->Ui.PushPermissions->Action_Grant->trigger(); // nothing selected
    EXPECT_EQ(dialogs->Texts(),
              QStringList({"Please select the name of the student from the left list at first!"}));

    // Lower-casing the listed entry makes the later duplicate check prove that it ignores letter
    // case.
    form->Ui.PushPermissions->ListBox_Push->item(0)->setText("ann lee");
    Select(form->Ui.PushPermissions->ListBox_online, "Ann Lee");
    // Answers are taken in order, one per question; the trigger with nothing selected asked
    // nothing, as the two recorded questions below show.
    dialogs->confirmAnswers = {false, true};
    form->Ui.PushPermissions->Action_Grant->trigger(); // No: nothing at all
    form->Ui.PushPermissions->Action_Grant
        ->trigger(); // Yes: then the duplicate, letter case ignored
    EXPECT_EQ(dialogs->confirmations,
              std::vector<QString>({"Confirm|Do you want to grant Push Permission to Ann Lee?",
                                    "Confirm|Do you want to grant Push Permission to Ann Lee?"}));
    EXPECT_EQ(dialogs->boxes.back().text, "Ann Lee already has push permission!");
    EXPECT_EQ(dialogs->boxes.back().caption, form->ApplicationTitle());
    // Neither the declined grant nor the refused duplicate sends anything.
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, 0);
}

TEST_F(PermissionsTest, GrantAndRevokeSendTheRosterNames) {
    // Without the right, the grant is not refused as a duplicate.
    form->Session->Roster.Item(0).CanPush = false;
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    Select(form->Ui.PushPermissions->ListBox_online, "Ann Lee");
    // No answer is queued, yet the grant goes through, as the flag check shows.
    form->Ui.PushPermissions->Action_Grant->trigger();
    EXPECT_TRUE(form->Session->Roster.Item(0).CanPush);
    EXPECT_EQ(Items(form->Ui.PushPermissions->ListBox_Push).last(), "Ann Lee");

    form->Ui.PushPermissions->Action_Revoke->trigger(); // nothing selected on the right
    EXPECT_EQ(dialogs->Texts().last(),
              "Please select the name of the student from the right list at first!");
    Select(form->Ui.PushPermissions->ListBox_Push, "Ann Lee");
    form->Ui.PushPermissions->Action_Revoke->trigger();
    EXPECT_EQ(dialogs->confirmations.back(),
              "Confirm|You want to revoke Push Permission of Ann Lee?");
    EXPECT_FALSE(form->Session->Roster.Item(0).CanPush);
    EXPECT_FALSE(Items(form->Ui.PushPermissions->ListBox_Push).contains("Ann Lee"));
    // Both lines carry the roster names as bytes: -1 for the grant, then 0 for the revoke.
    const QByteArray expected = Framed("5$$$Ann$$$Lee$$$-1") + Framed("5$$$Ann$$$Lee$$$0");
    EXPECT_EQ(SentSoFar(expected.size()), expected);
    form->Ui.PushPermissions->Action_Refreshlist->trigger(); // still online, no longer allowed
    EXPECT_TRUE(Items(form->Ui.PushPermissions->ListBox_online).contains("Ann Lee"));
    EXPECT_FALSE(Items(form->Ui.PushPermissions->ListBox_Push).contains("Ann Lee"));
}

TEST_F(PermissionsTest, ImagePermissionHasItsOwnTextsAndCode) {
    form->Ui.ImagePermissions->Action_ImgMgmtRefresh->trigger();
    Select(form->Ui.ImagePermissions->ListBox_img_grant, "Ann Lee");
    // Revoking first takes the first student out, so the later grant of that student is no
    // duplicate and sends -1.
    form->Ui.ImagePermissions->Action_ImgMgmtRevoke->trigger();
    Select(form->Ui.ImagePermissions->ListBox_img_online, "Tom Reed");
    form->Ui.ImagePermissions->Action_ImgMgmtGrant->trigger();
    EXPECT_EQ(dialogs->confirmations,
              std::vector<QString>(
                  {"Confirm|Do you want to revoke Image Management Permission of Ann Lee?",
                   "Confirm|Do you want to grant Image Management permission to Tom Reed?"}));
    // Here too the question comes before the duplicate check, so the second student is both asked
    // about and refused.
    EXPECT_EQ(dialogs->Texts(), QStringList({"Tom Reed already has Image Management permission!"}));
    Select(form->Ui.ImagePermissions->ListBox_img_online, "Ann Lee");
    form->Ui.ImagePermissions->Action_ImgMgmtGrant->trigger();
    const QByteArray expected = Framed("19$$$Ann$$$Lee$$$0") + Framed("19$$$Ann$$$Lee$$$-1");
    EXPECT_EQ(SentSoFar(expected.size()), expected);
}

TEST_F(PermissionsTest, NamesWithABlankChangeTheListsButSendNothing) {
    form->Session->Roster.Item(3).CanPush = false;
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    // A name with a blank still moves between the lists and its roster flag changes, yet no line
    // is sent and no message box shows.
    Select(form->Ui.PushPermissions->ListBox_online, "Van der Berg");
    form->Ui.PushPermissions->Action_Grant->trigger();
    EXPECT_TRUE(Items(form->Ui.PushPermissions->ListBox_Push).contains("Van der Berg"));
    Select(form->Ui.PushPermissions->ListBox_Push, "Van der Berg");
    form->Ui.PushPermissions->Action_Revoke->trigger();
    EXPECT_FALSE(Items(form->Ui.PushPermissions->ListBox_Push).contains("Van der Berg"));
    EXPECT_FALSE(form->Session->Roster.Item(3).CanPush);
    EXPECT_TRUE(dialogs->boxes.empty());
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, 0);
}

TEST_F(PermissionsTest, RevokeSurvivesTheStudentLeavingWhileTheQuestionIsOpen) {
    // While the question is open, a status report takes Tom offline and out of the list; the
    // revoke must neither remove another student's entry nor be lost.
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    Select(form->Ui.PushPermissions->ListBox_Push, "Tom Reed");
    // Runs while the question is open, as a status report would: the student goes offline and
    // leaves the push list before the revoke acts.
    dialogs->onConfirm = [this] {
        form->Session->Roster.Item(1).Status = 0;
        form->Permissions->DropOfflineFromPushList(form->Session->Roster.Item(1));
    };
    form->Ui.PushPermissions->Action_Revoke->trigger();
    // Only the leaving student is gone; the revoke removed no other entry.
    EXPECT_EQ(Items(form->Ui.PushPermissions->ListBox_Push),
              QStringList({"Ann Lee", "Mia Stone", "Van der Berg"}));
    EXPECT_FALSE(form->Session->Roster.Item(1).CanPush);
    // The revoke line still goes out after the student left.
    EXPECT_EQ(SentSoFar(Framed("5$$$Tom$$$Reed$$$0").size()), Framed("5$$$Tom$$$Reed$$$0"));
}

TEST_F(PermissionsTest, NothingIsSelectedAfterTheChosenStudentLeavesTheList) {
    // Removing the current row makes Qt select the next one; a second Revoke must not act on a
    // student the teacher never chose. Same on both pages and after a status report.
    form->Ui.PushPermissions->Action_Refreshlist->trigger();
    form->Ui.ImagePermissions->Action_ImgMgmtRefresh->trigger();
    struct Case {
        QListWidget* list;
        QAction* revoke;
    };
    const Case cases[] = {
        {form->Ui.PushPermissions->ListBox_Push, form->Ui.PushPermissions->Action_Revoke},
        {form->Ui.ImagePermissions->ListBox_img_grant,
         form->Ui.ImagePermissions->Action_ImgMgmtRevoke}};
    for (const Case& c : cases) {
        QListWidget* list = c.list;
        Select(list, "Ann Lee");
        // The first revoke, with no answer queued, removes the student; the second must find
        // nothing selected, although Qt would move the current row to the next entry.
        c.revoke->trigger();
        dialogs->boxes.clear();
        c.revoke->trigger();
        EXPECT_EQ(dialogs->Texts(),
                  QStringList({"Please select the name of the student from the right list at "
                               "first!"}));
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }
    // One question per page: the second triggers asked nothing.
    EXPECT_EQ(dialogs->confirmations.size(), 2u);

    // The status-report path must clear the selection the same way.
    Select(form->Ui.PushPermissions->ListBox_Push, "Tom Reed");
    form->Session->Roster.Item(1).Status = 0;
    form->Permissions->DropOfflineFromPushList(form->Session->Roster.Item(1));
    EXPECT_TRUE(form->Ui.PushPermissions->ListBox_Push->selectedItems().isEmpty());
    EXPECT_EQ(form->Ui.PushPermissions->ListBox_Push->currentItem(), nullptr);
}

TEST_F(PermissionsTest, ClassWideSwitchesSendEveryChange) {
    // Each click sends the checkbox's new state: two clicks give -1 then 0, and the private
    // switch's first click gives 15 with -1.
    form->Ui.PushPermissions->cbxOnlyTeacher->click();
    form->Ui.PushPermissions->cbxOnlyTeacher->click();
    form->Ui.PushPermissions->cbxDisablePrivate->click();
    const QByteArray expected = Framed("14$$$-1") + Framed("14$$$0") + Framed("15$$$-1");
    EXPECT_EQ(SentSoFar(expected.size()), expected);
}

} // namespace
