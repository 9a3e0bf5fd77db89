// The models of the two lists: the rows' words, what a screen reader hears, the offline mark and
// the buttons' captions, and that a refresh announces only what changed, with the clock stepped
// by the test.

#include "questions/QuestionModels.h"

#include "QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The minute in milliseconds, the unit every time below is stepped by.
constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Start = 1'700'000'000'000;

// NowMs returns the public field now, so a test moves time by assigning to it. It starts at Start,
// the moment the Lists constructor reports every face, so at first nobody has waited or been quiet
// for any time.
class SteppedClock : public QuestionClock {
public:
    qint64 NowMs() const override { return now; }
    qint64 now = Start;
};

// Three students are online with face 1 at Start. Both models read the same queue and clock, so a
// change fed to the queue shows in a model only after that model's Refresh. The testers check each
// model's signals and indexes, and in Warning mode they report a broken rule as a warning instead
// of stopping the test.
struct Lists {
    Lists() {
        for (const char* name : {"Ann Lee", "Bob Ray", "Cy Fox"})
            queue.StatusReport(name, 1, Start);
    }
    QuestionQueue queue;
    SteppedClock clock;
    WaitingModel waiting{queue, clock, nullptr};
    QuietModel quiet{queue, clock, nullptr};
    QAbstractItemModelTester waitingTester{&waiting,
                                           QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester quietTester{&quiet,
                                         QAbstractItemModelTester::FailureReportingMode::Warning};
};

// Reads column 0 of every row in the given role, in row order. With the default role these are the
// words a row shows.
QStringList Texts(const QAbstractItemModel& model, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data(role).toString();
    return texts;
}

TEST(QuestionModels, WaitingRowsSayWhoHowLongAndWithWhat) {
    Lists lists;
    lists.queue.PrivateMessage("Ann Lee", {u"first"_s}, Start);
    lists.queue.PrivateMessage("Ann Lee", {u"second"_s}, Start + 1);
    lists.queue.PrivateMessage("Ann Lee", {u"<b>Page 3?</b>"_s}, Start + 2);
    lists.queue.StatusReport("Bob Ray", 4, Start + Minute);
    lists.queue.PrivateMessage("Cy Fox", {u"help"_s}, Start + 2 * Minute);
    lists.queue.StatusReport("Cy Fox", 4, Start + 2 * Minute);
    lists.queue.StatusReport("Cy Fox", 0, Start + 2 * Minute);
    // At 3 min 59 s after Start, Ann has waited since Start and shows 3 min, so part minutes are
    // dropped. Bob has waited since minute 1 and shows 2 min, and Cy since minute 2 and shows 1
    // min. Cy's face 0 takes him offline, which keeps his row.
    lists.clock.now = Start + 3 * Minute + 59 * 1000;
    lists.waiting.Refresh();

    // A row holds the name, the minutes and the newest text in quotes. Ann's +2 counts her two
    // earlier messages, and her markup stays as plain text. Bob's crying face is named, Cy has
    // both his text and his face, and his offline mark comes last.
    EXPECT_EQ(Texts(lists.waiting), (QStringList{
                                        u"Ann Lee · 3 min · “<b>Page 3?</b>” +2"_s,
                                        u"Bob Ray · 2 min · crying"_s,
                                        u"Cy Fox · 1 min · “help”, crying (offline)"_s,
                                    }));
    // The screen reader hears the same pieces as a sentence, with "now offline" in place of the
    // bracketed mark.
    EXPECT_EQ(Texts(lists.waiting, Qt::AccessibleTextRole),
              (QStringList{
                  u"Ann Lee, waiting for 3 min: “<b>Page 3?</b>” +2"_s,
                  u"Bob Ray, waiting for 2 min: crying"_s,
                  u"Cy Fox, waiting for 1 min: “help”, crying; now offline"_s,
              }));
    const auto offline = [&](int row) {
        return lists.waiting.index(row, 0).data(StudentRowsModel::OfflineRole).toBool();
    };
    EXPECT_FALSE(offline(0));
    EXPECT_TRUE(offline(2));
    // StudentRole gives the student's name as bytes, the same key the queue uses.
    EXPECT_EQ(lists.waiting.index(1, 0).data(StudentRowsModel::StudentRole).toByteArray(),
              QByteArray("Bob Ray"));
    // Each of the three students waits, so the summary counts 3.
    EXPECT_EQ(lists.waiting.SummaryText(), u"3 waiting"_s);
}

TEST(QuestionModels, ARefreshAnnouncesOnlyWhatChanged) {
    Lists lists;
    for (const char* name : {"Ann Lee", "Bob Ray", "Cy Fox"})
        lists.queue.PrivateMessage(name, {u"?"_s}, Start);
    lists.waiting.Refresh();
    // The spies start after the first Refresh, so they count only what the later refreshes
    // announce.
    QSignalSpy removed(&lists.waiting, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&lists.waiting, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&lists.waiting, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&lists.waiting, &QAbstractItemModel::modelReset);
    QSignalSpy summary(&lists.waiting, &StudentRowsModel::SummaryChanged);

    // Nothing new, and the same minute: not a signal.
    lists.clock.now += 30 * 1000;
    // Start plus 30 s still rounds down to 0 minutes for every row, so nothing may be announced.
    lists.waiting.Refresh();
    EXPECT_EQ(removed.count() + inserted.count() + changed.count() + reset.count(), 0);

    // Bob answered, Ann asks again: one row goes, one row's text changes.
    lists.queue.TeacherMessageSent("Bob Ray", lists.clock.now);
    lists.queue.PrivateMessage("Ann Lee", {u"again"_s}, lists.clock.now);
    lists.waiting.Refresh();
    // A removal carries (parent, first, last), so rows 1 to 1 means only Bob's row went. Ann's new
    // message changes the text of row 0 alone, with no model reset.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(summary.count(), 1);
    // The summary is announced once, with the new count.
    EXPECT_EQ(summary[0][0].toString(), u"2 waiting"_s);

    // Bob asks again: a row at the end.
    lists.queue.PrivateMessage("Bob Ray", {u"more"_s}, lists.clock.now);
    lists.waiting.Refresh();
    ASSERT_EQ(inserted.count(), 1);
    // Bob asks again after his answer, so he is inserted at row 2, after Ann and Cy.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(Texts(lists.waiting, StudentRowsModel::StudentRole),
              (QStringList{u"Ann Lee"_s, u"Cy Fox"_s, u"Bob Ray"_s}));

    // A minute on, every row's minutes move in one announcement.
    changed.clear();
    lists.clock.now += Minute;
    lists.waiting.Refresh();
    // One dataChanged covers rows 0 to 2, not one signal per row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(reset.count(), 0);
}

TEST(QuestionModels, TheQuietListFollowsTheClock) {
    Lists lists;
    // At Start nobody has been quiet long enough, and the empty list still has a summary. This
    // relies on the default of 10 quiet minutes, which the config test shows.
    lists.queue.Wrote("Ann Lee", Start + 4 * Minute);
    lists.quiet.Refresh();
    EXPECT_EQ(lists.quiet.rowCount(), 0);
    EXPECT_EQ(lists.quiet.SummaryText(), u"0 quiet"_s);

    // At minute 10, Bob and Cy have been quiet since Start. Ann wrote at minute 4, so she has been
    // quiet only 6 minutes.
    lists.clock.now = Start + 10 * Minute;
    lists.quiet.Refresh();
    EXPECT_EQ(Texts(lists.quiet),
              (QStringList{u"Bob Ray · quiet for 10 min"_s, u"Cy Fox · quiet for 10 min"_s}));
    EXPECT_EQ(Texts(lists.quiet, Qt::AccessibleTextRole)[0],
              u"Bob Ray has been quiet for 10 min"_s);

    // At minute 14, Bob's new face takes him off the list, and Ann has now been quiet 10 minutes.
    // The longest quiet comes first: Cy with 14, then Ann with 10.
    lists.clock.now = Start + 14 * Minute;
    lists.queue.StatusReport("Bob Ray", 2, lists.clock.now);
    lists.quiet.Refresh();
    EXPECT_EQ(Texts(lists.quiet),
              (QStringList{u"Cy Fox · quiet for 14 min"_s, u"Ann Lee · quiet for 10 min"_s}));
    EXPECT_EQ(lists.quiet.SummaryText(), u"2 quiet"_s);
    // MinutesRole gives the quiet minutes as a number, not as words.
    EXPECT_EQ(lists.quiet.index(0, 0).data(StudentRowsModel::MinutesRole).toLongLong(), 14);
}

} // namespace
