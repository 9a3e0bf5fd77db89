// The live tally of faces and the quick poll.

#include "report/ClassTally.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names for up to eight seats; FillRoster indexes this table, so a case may give at most eight
// statuses.
const QByteArray Names[][2] = {{"Ann", "Lee"}, {"Bob", "Ray"}, {"Cy", "Fox"}, {"Di", "Kim"},
                               {"Ed", "Orr"},  {"Fay", "Un"},  {"Gus", "Vo"}, {"Hal", "Wu"}};

// Adds one student per status, in seat order, and sets each student's status code.
void FillRoster(TStudentList& roster, const std::vector<int>& statuses) {
    for (size_t i = 0; i < statuses.size(); ++i) {
        TStudent& student = roster.Add();
        student.FirstName = Names[i][0];
        student.LastName = Names[i][1];
        student.SetStatusCode(statuses[i]);
    }
}

// Codes 1 to 7 are the faces in the order Happy, Sad, Winking, Crying, Yes, No, Sleeping, and 0 is
// offline. For example {5, 0, 5, 6, 0, 1} gives Yes 2, No 1, Happy 1, and 4 of 6 online.
TEST(ClassTally, CountsOnlineStudentsPerFace) {
    struct Case {
        const char* what;
        std::vector<int> statuses;
        const char* description;
    };
    const Case cases[] = {
        {"empty class list",
         {},
         "Happy 0, Sad 0, Winking 0, Crying 0, Yes 0, No 0, Sleeping 0; 0 of 0 online"},
        {"nobody online",
         {0, 0, 0},
         "Happy 0, Sad 0, Winking 0, Crying 0, Yes 0, No 0, Sleeping 0; 0 of 3 online"},
        {"every face once, one offline",
         {1, 2, 3, 4, 5, 6, 7, 0},
         "Happy 1, Sad 1, Winking 1, Crying 1, Yes 1, No 1, Sleeping 1; 7 of 8 online"},
        {"answers and absentees",
         {5, 0, 5, 6, 0, 1},
         "Happy 1, Sad 0, Winking 0, Crying 0, Yes 2, No 1, Sleeping 0; 4 of 6 online"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStudentList roster;
        FillRoster(roster, c.statuses);
        EXPECT_EQ(TallyDescription(TallyClass(roster)), QString::fromLatin1(c.description));
    }
}

TEST(QuickPoll, CountsAnswersGivenSinceTheStart) {
    struct Report {
        QByteArray first;
        QByteArray last;
        int status;
    };
    struct Case {
        const char* what;
        std::vector<int> atStart;
        std::vector<Report> reports;
        int yes, no, unanswered;
    };
    // Only reports after Start count as answers. In the second case Ann says Yes and Bob says No;
    // Cy is online without answering, which makes 1 unanswered; the fourth student is offline and
    // not counted.
    const Case cases[] = {
        {"faces shown before the start are no answer", {5, 6, 1}, {}, 0, 0, 3},
        {"answers after the start; offline students are not waited for",
         {1, 1, 1, 0},
         {{"Ann", "Lee", 5}, {"Bob", "Ray", 6}},
         1,
         1,
         1},
        {"pressing Yes again answers Yes", {5, 1}, {{"Ann", "Lee", 5}}, 1, 0, 1},
        {"the last answer counts and another face does not take it back",
         {1, 1},
         {{"Ann", "Lee", 5}, {"Ann", "Lee", 6}, {"Bob", "Ray", 5}, {"Bob", "Ray", 2}},
         1,
         1,
         0},
        {"an answer stays counted when its student goes offline",
         {1, 1, 1},
         {{"Ann", "Lee", 5}, {"Ann", "Lee", 0}, {"Bob", "Ray", 6}, {"Bob", "Ray", 0}},
         1,
         1,
         1},
        {"students who come online during the poll are waited for",
         {0, 0, 0},
         {{"Ann", "Lee", 1}, {"Bob", "Ray", 3}, {"Cy", "Fox", 6}},
         0,
         1,
         2},
        {"names match without letter case", {1}, {{"aNN", "lee", 6}}, 0, 1, 0},
        {"strangers and values outside 0..7 change nothing",
         {1},
         {{"Zed", "Nobody", 5}, {"Ann", "Lee", 9}, {"Ann", "Lee", -1}, {"Ann", "Lee Jr", 5}},
         0,
         0,
         1},
    };
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStudentList roster;
        FillRoster(roster, c.atStart);
        QuickPoll poll;
        poll.Start(roster, start);
        // Reports go by first and last name; a name that matches no seat, or a code outside 0..7,
        // is ignored.
        for (const Report& report : c.reports)
            poll.StatusReport(report.first, report.last, report.status);
        // The last Yes or No from each student counts, and a later face other than Yes or No does
        // not undo it.
        const PollResult result = poll.Result();
        EXPECT_EQ(result.yes, c.yes);
        EXPECT_EQ(result.no, c.no);
        EXPECT_EQ(result.unanswered, c.unanswered);
    }
}

// After Stop the result is frozen and a new Start clears it.
TEST(QuickPoll, StopKeepsTheResultAndAStartForgetsIt) {
    TStudentList roster;
    FillRoster(roster, {1, 1, 1});
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0));
    QuickPoll poll;
    poll.Start(roster, start);
    poll.StatusReport("Ann", "Lee", 5);
    poll.Stop(start.addSecs(60));
    // Arrives after Stop and is not counted, so the text reads Yes 1, No 0, no answer 2.
    poll.StatusReport("Bob", "Ray", 6);

    EXPECT_FALSE(poll.Running());
    const PollResult result = poll.Result();
    EXPECT_EQ(result.Text(), QStringLiteral("Poll: Yes 1, No 0, no answer 2"));
    // The result keeps the times its poll started and stopped.
    EXPECT_EQ(result.started, start);
    EXPECT_EQ(result.stopped, start.addSecs(60));

    // Ann's Yes from the first poll is forgotten, so all three count as unanswered again.
    poll.Start(roster, start.addSecs(120));
    EXPECT_EQ(poll.Result().Text(), QStringLiteral("Poll: Yes 0, No 0, no answer 3"));
}

} // namespace
