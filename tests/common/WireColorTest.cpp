/*
 * Checks that QColor and its 32-bit wire value convert both ways. Plain colours keep red, green
 * and blue in rising bytes. A value with the sign bit set names a palette entry, which is read
 * through the given QPalette.
 */
#include "common/WireColor.h"

#include <gtest/gtest.h>

namespace {

TEST(WireColor, PlainColoursKeepRedInTheLowByte) {
    // Each byte is worth 256 times the one below it: green 128 is 128 × 256 = 32768, blue 128 is
    // 128 × 65536 = 8388608, and white is 16777215.
    const std::pair<QColor, std::int32_t> cases[] = {
        {QColor(128, 0, 0), 128}, // maroon
        {QColor(255, 0, 0), 255},          {QColor(0, 128, 0), 32768}, {QColor(0, 0, 128), 8388608},
        {QColor(255, 255, 255), 16777215}, {QColor(0, 0, 0), 0},
    };
    for (const auto& [color, wire] : cases) {
        EXPECT_EQ(ColorToWire(color), wire) << color.name().toStdString();
        EXPECT_EQ(WireToColor(wire), color) << wire;
    }
}

TEST(WireColor, SystemColoursAreNegativeAndFollowThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(4, 5, 6));
    // -2147483640 is -2147483648 plus 8: the sign bit marks a palette entry and the index sits in
    // the low bits.
    const std::int32_t windowText = SystemColorToWire(8);
    EXPECT_LT(windowText, 0);
    EXPECT_EQ(windowText, -2147483640);
    EXPECT_TRUE(IsSystemColor(windowText));
    EXPECT_EQ(WireToColor(windowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(WireToColor(SystemColorToWire(15), palette), QColor(4, 5, 6));
    // An index the platform never had still gives a readable colour.
    EXPECT_EQ(WireToColor(SystemColorToWire(200), palette), QColor(1, 2, 3));
}

} // namespace
