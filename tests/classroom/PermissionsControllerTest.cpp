// The "Push Permission" page and its controller alone, over the two ports.

#include "classroom/PermissionsController.h"
#include "ControllerFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// Builds the permissions controller alone over a push-permission page and an image-permission
// panel, with a roster of three students that SetUp fills before the controller exists.
class PermissionsControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Statuses 1 and 3 count as online and 0 as offline, so a refresh lists the first two as
        // online, and the push list shows only the second: the third holds the right but is
        // offline.
        AddStudent("Ann", "Reed", 1);
        AddStudent("Tom", "Stone", 3).CanPush = true;
        AddStudent("Mia", "Lee", 0).CanPush = true;
        form.Place(&ui, ui.WindowActions());
        form.Place(&images, images.WindowActions());
        permissions = std::make_unique<PermissionsController>(ui, images, link, form);
    }

    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    }

    void Select(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.first());
    }

    // The window takes them.
    PushPermissionPage& ui = *new PushPermissionPage;
    ImagePermissionPanel& images = *new ImagePermissionPanel;
    std::unique_ptr<PermissionsController> permissions;
};

TEST_F(PermissionsControllerTest, GrantAsksFirstAndSendsOnlyWhenTheTeacherAgrees) {
    const struct {
        bool agrees;
        QByteArray line;
        QStringList pushList;
    } cases[] = {
        {false, {}, {QStringLiteral("Tom Stone")}},
        {true,
         Framed("5$$$Ann$$$Reed$$$-1"),
         {QStringLiteral("Tom Stone"), QStringLiteral("Ann Reed")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.agrees);
        // Cleared per case so each case sees only its own question; the refresh then rebuilds both
        // lists from the roster, which still denies the first student the right after the declined
        // case.
        form.dialogs->confirmations.clear();
        ui.BitBtn2->click(); // Refresh
        ASSERT_EQ(Items(ui.ListBox_online),
                  QStringList({QStringLiteral("Ann Reed"), QStringLiteral("Tom Stone")}));
        Select(ui.ListBox_online, QStringLiteral("Ann Reed"));
        form.dialogs->confirmAnswers = {c.agrees};

        ui.SpeedButton1->click(); // Grant
        EXPECT_EQ(form.dialogs->confirmations,
                  std::vector<QString>({QStringLiteral(
                      "Confirm|Do you want to grant Push Permission to Ann Reed?")}));
        ExpectSent(c.line);
        EXPECT_EQ(Items(ui.ListBox_Push), c.pushList);
        // The roster flag follows the answer, and the push list gains the student at its end only
        // on Yes.
        EXPECT_EQ(link.roster.Item(0).CanPush, c.agrees);
    }
    EXPECT_TRUE(form.dialogs->boxes.empty());
}

TEST_F(PermissionsControllerTest, AStudentWhoWentOfflineLeavesThePushList) {
    link.roster.Item(0).CanPush = true;
    const struct {
        int student;
        int status; // what the seat map reports for the student
        QStringList pushList;
    } cases[] = {
        {0, 5, {QStringLiteral("Ann Reed"), QStringLiteral("Tom Stone")}}, // still online
        {1, 0, {QStringLiteral("Ann Reed")}},
        {0, 0, {}},
    };
    ui.BitBtn2->click();
    // Worked: status 5 keeps the first student listed; status 0 then drops the second, and later
    // the first, each call removing only the student it is given.
    for (const auto& c : cases) {
        TStudent& student = link.roster.Item(c.student);
        SCOPED_TRACE(student.FullName().constData());
        student.Status = static_cast<std::uint8_t>(c.status);
        permissions->DropOfflineFromPushList(student);
        EXPECT_EQ(Items(ui.ListBox_Push), c.pushList);
    }
    ExpectSent({}); // the server told the client; nothing goes back
}

} // namespace
