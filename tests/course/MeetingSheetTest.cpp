/*
 * Drives the meeting page against a scripted communication server. SetUp lays the page out, fixes
 * the date and connects. Each test fills the three text boxes and clicks the page's buttons (one
 * sends, another empties the boxes), then compares the bytes the server received. A separate test
 * checks how the date text is chosen from the locale and the current wire character set.
 */
#include "FormFixture.h"
#include "common/CommMessages.h"
#include "common/WireCharset.h"

#include <QAction>
#include <QDateEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class MeetingSheetTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        LayOutPage(form->ts_MeetingInfo); // wrapping follows the boxes' real width
        form->Ui.Meeting->dtsDate->setDate(QDate(2026, 3, 4));
        ConnectCommServer(server);
    }
    // The date as the code under test renders it for the wire; the expected frames are built from
    // it rather than from a literal, so they hold in any locale.
    QByteArray Date() const { return MeetingDateText(form->Ui.Meeting->dtsDate->date()); }
    ScriptedServer server;
};

TEST_F(MeetingSheetTest, SendsTheFourFieldsInPageOrder) {
    ASSERT_FALSE(Date().isEmpty());
    form->Ui.Meeting->BitBtn8->click(); // all boxes empty: nothing is checked
    form->Ui.Meeting->memMPurpose->setPlainText("Review\nunit 3");
    form->Ui.Meeting->memMAgenda->setPlainText("Grades$$$Trips");
    form->Ui.Meeting->memMConclusion->setPlainText("Done");
    form->Ui.Meeting->BitBtn8->click();
    // Purpose, date, agenda and conclusion follow the leading 11, joined by $$$, so empty boxes
    // give "11$$$$$$<date>$$$$$$"; the purpose appears as sent rather than as typed, which is why
    // SetUp lays the page out.
    const QByteArray expected =
        Framed("11$$$$$$" + Date() + "$$$$$$") +
        Framed("11$$$Review\xC0 unit  3 $$$" + Date() + "$$$Grades$$$Trips$$$Done");
    // Both frames are compared as one stream, so they must arrive in click order.
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
    EXPECT_EQ(form->Ui.Meeting->memMPurpose->toPlainText(),
              "Review\nunit 3"); // the boxes keep their text
}

TEST_F(MeetingSheetTest, ClearEmptiesTheBoxesAndKeepsTheDate) {
    form->Ui.Meeting->memMPurpose->setPlainText("Review");
    form->Ui.Meeting->memMAgenda->setPlainText("a");
    form->Ui.Meeting->memMConclusion->setPlainText("b");
    form->Ui.Meeting->BitBtn3->click();
    for (const QPlainTextEdit* box : {form->Ui.Meeting->memMPurpose, form->Ui.Meeting->memMAgenda,
                                      form->Ui.Meeting->memMConclusion})
        EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(form->Ui.Meeting->dtsDate->date(), QDate(2026, 3, 4));
    form->Ui.Meeting->BitBtn8->click();
    const QByteArray expected = Framed("11$$$$$$" + Date() + "$$$$$$");
    EXPECT_EQ(server.WaitForBytes(expected.size()), expected);
}

// The date travels in the locale's short form whenever the classroom's own set can carry it,
// and only otherwise in the ISO form.
TEST(MeetingDate, TheShortFormTravelsWhenTheClassroomsSetCarriesIt) {
    // Puts the default set back when the test ends, even if an ASSERT leaves the loop early, so
    // later tests see the usual set.
    struct RestoreSet {
        ~RestoreSet() { SetWireCharacterSet(DefaultWireCharacterSet); }
    } restore;
    const QDate date(2024, 3, 5);
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    const QLocale greek(QLocale::Greek, QLocale::Greece);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* set;
        QLocale locale;
        QByteArray wire;
    } cases[] = {
        {"windows-1251", bulgarian, "5.03.24 \xE3."}, // the Cyrillic letter of the set
        {"windows-1252", bulgarian, "2024-03-05"},    {"windows-1252", german, "05.03.24"},
        {"windows-1251", german, "05.03.24"},         {"windows-1253", greek, "5/3/24"},
    };
    // The Bulgarian short form travels only under windows-1251 and falls back to the ISO date
    // under windows-1252; the German and Greek short forms travel in each set listed for them.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.locale.name().toStdString());
        ASSERT_TRUE(SetWireCharacterSet(c.set));
        EXPECT_EQ(MeetingDateText(date, c.locale), c.wire);
    }
}

} // namespace
