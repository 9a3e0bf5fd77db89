#include "FormFixture.h"
#include "common/CommMessages.h"

#include <QAction>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class MeetingSheetTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        LayOutPage(form->ts_MeetingInfo); // wrapping follows the boxes' real width
        form->dtsDate->setDate(QDate(2026, 3, 4));
        ConnectCommServer(server);
    }
    QByteArray Date() const { return MeetingDateText(form->dtsDate->date()); }
    ScriptedServer server;
};

TEST_F(MeetingSheetTest, SendsTheFourFieldsInPageOrder) {
    ASSERT_FALSE(Date().isEmpty());
    form->BitBtn8->click(); // all boxes empty: nothing is checked
    form->memMPurpose->setPlainText("Review\nunit 3");
    form->memMAgenda->setPlainText("Grades$$$Trips");
    form->memMConclusion->setPlainText("Done");
    form->BitBtn8->click();
    const QByteArray expected =
        Framed("11$$$$$$" + Date() + "$$$$$$") +
        Framed("11$$$Review\xC0 unit  3 $$$" + Date() + "$$$Grades$$$Trips$$$Done");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
    EXPECT_EQ(form->memMPurpose->toPlainText(), "Review\nunit 3"); // the boxes keep their text
}

TEST_F(MeetingSheetTest, ClearEmptiesTheBoxesAndKeepsTheDate) {
    form->memMPurpose->setPlainText("Review");
    form->memMAgenda->setPlainText("a");
    form->memMConclusion->setPlainText("b");
    form->BitBtn3->click();
    for (const QPlainTextEdit* box : {form->memMPurpose, form->memMAgenda, form->memMConclusion})
        EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(form->dtsDate->date(), QDate(2026, 3, 4));
    form->BitBtn8->click();
    const QByteArray expected = Framed("11$$$$$$" + Date() + "$$$$$$");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

} // namespace
