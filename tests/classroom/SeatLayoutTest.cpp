/*
 * Checks the classroom seat geometry derived from the panel width: seats per row, seat centres,
 * and where names, pictures and text go.
 */
#include "classroom/SeatLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace SeatLayout;

TEST(SeatLayout, SeatsFollowThePanelWidth) {
    struct Case {
        int panelWidth;
        int seat;
        QPoint center;
        int perRow;
    };
    // Worked at width 780: six seats per row, 120 apart, the first at x 60 and the sixth at x 660;
    // rows start at y 180 and step 90; seat 0 sits centred at y 45. Widths of 100 or less still
    // give one seat per row.
    const Case cases[] = {
        {780, 0, {390, 45}, 6}, // the teacher, centred
        {780, 1, {60, 180}, 6},  {780, 2, {180, 180}, 6}, {780, 6, {660, 180}, 6},
        {780, 7, {60, 270}, 6},                         // the seventh student starts the second row
        {780, 13, {60, 360}, 6}, {100, 0, {50, 45}, 1}, // narrower than one cell: a row per student
        {100, 1, {60, 180}, 1},  {100, 2, {60, 270}, 1},  {100, 3, {60, 360}, 1},
        {0, 2, {60, 270}, 1},    {240, 3, {60, 270}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeatsPerRow(c.panelWidth), c.perRow) << c.panelWidth;
        EXPECT_EQ(SeatCenter(c.seat, c.panelWidth), c.center) << c.panelWidth << " seat " << c.seat;
    }
    EXPECT_EQ(StudentNameTop(6, 6), 305);
    EXPECT_EQ(StudentNameTop(0, 6), 215);
    EXPECT_EQ(PictureCorner({60, 180}, SmallPicture), QPoint(44, 164));
    EXPECT_EQ(PictureCorner({390, 45}, LargePicture), QPoint(358, 13));
    EXPECT_EQ(TextLeft(390, 75), 353);
}

} // namespace
