/*
 * Holds the fixed table of colours offered for chat text and hands it out as a read-only span.
 * Each entry pairs an untranslated name with its wire value, so callers translate the name in the
 * "ChatColors" context and send the number. The table's order is the order the colour box lists
 * them in.
 */
#include "chat/ChatColors.h"

#include "common/WireColor.h"

namespace {

// Built at compile time, so SystemColorToWire must be usable in a constant expression. Values
// follow 0x00BBGGRR: "Red" is 0x0000FF and "Blue" 0xFF0000, the reverse of the usual RGB notation.
// The table holds 16 standard, 4 extended and 30 system entries, with index 25 skipped. No two
// entries share a wire value, so a lookup by value finds exactly one. For example, the colour
// box's findData(DefaultChatColor) with 0x000080 lands on "Maroon".
constexpr NamedWireColor Colors[] = {
    // standard
    {QT_TRANSLATE_NOOP("ChatColors", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("ChatColors", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("ChatColors", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("ChatColors", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("ChatColors", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("ChatColors", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("ChatColors", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("ChatColors", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("ChatColors", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("ChatColors", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ChatColors", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("ChatColors", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ChatColors", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("ChatColors", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("ChatColors", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("ChatColors", "White"), 0xFFFFFF},
    // extended
    {QT_TRANSLATE_NOOP("ChatColors", "Money Green"), 0xC0DCC0},
    {QT_TRANSLATE_NOOP("ChatColors", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("ChatColors", "Cream"), 0xF0FBFF},
    {QT_TRANSLATE_NOOP("ChatColors", "Medium Gray"), 0xA4A0A0},
    // system, by index (25 is unused)
    {QT_TRANSLATE_NOOP("ChatColors", "Scroll Bar"), SystemColorToWire(0)},
    {QT_TRANSLATE_NOOP("ChatColors", "Background"), SystemColorToWire(1)},
    {QT_TRANSLATE_NOOP("ChatColors", "Active Caption"), SystemColorToWire(2)},
    {QT_TRANSLATE_NOOP("ChatColors", "Inactive Caption"), SystemColorToWire(3)},
    {QT_TRANSLATE_NOOP("ChatColors", "Menu"), SystemColorToWire(4)},
    {QT_TRANSLATE_NOOP("ChatColors", "Window"), SystemColorToWire(5)},
    {QT_TRANSLATE_NOOP("ChatColors", "Window Frame"), SystemColorToWire(6)},
    {QT_TRANSLATE_NOOP("ChatColors", "Menu Text"), SystemColorToWire(7)},
    {QT_TRANSLATE_NOOP("ChatColors", "Window Text"), SystemColorToWire(8)},
    {QT_TRANSLATE_NOOP("ChatColors", "Caption Text"), SystemColorToWire(9)},
    {QT_TRANSLATE_NOOP("ChatColors", "Active Border"), SystemColorToWire(10)},
    {QT_TRANSLATE_NOOP("ChatColors", "Inactive Border"), SystemColorToWire(11)},
    {QT_TRANSLATE_NOOP("ChatColors", "Application Workspace"), SystemColorToWire(12)},
    {QT_TRANSLATE_NOOP("ChatColors", "Highlight"), SystemColorToWire(13)},
    {QT_TRANSLATE_NOOP("ChatColors", "Highlight Text"), SystemColorToWire(14)},
    {QT_TRANSLATE_NOOP("ChatColors", "Button Face"), SystemColorToWire(15)},
    {QT_TRANSLATE_NOOP("ChatColors", "Button Shadow"), SystemColorToWire(16)},
    {QT_TRANSLATE_NOOP("ChatColors", "Gray Text"), SystemColorToWire(17)},
    {QT_TRANSLATE_NOOP("ChatColors", "Button Text"), SystemColorToWire(18)},
    {QT_TRANSLATE_NOOP("ChatColors", "Inactive Caption Text"), SystemColorToWire(19)},
    {QT_TRANSLATE_NOOP("ChatColors", "Button Highlight"), SystemColorToWire(20)},
    {"3D Dark Shadow", SystemColorToWire(21)},
    {"3D Light", SystemColorToWire(22)},
    {QT_TRANSLATE_NOOP("ChatColors", "Info Text"), SystemColorToWire(23)},
    {QT_TRANSLATE_NOOP("ChatColors", "Info Background"), SystemColorToWire(24)},
    {QT_TRANSLATE_NOOP("ChatColors", "Hot Light"), SystemColorToWire(26)},
    {QT_TRANSLATE_NOOP("ChatColors", "Gradient Active Caption"), SystemColorToWire(27)},
    {QT_TRANSLATE_NOOP("ChatColors", "Gradient Inactive Caption"), SystemColorToWire(28)},
    {QT_TRANSLATE_NOOP("ChatColors", "Menu Highlight"), SystemColorToWire(29)},
    {QT_TRANSLATE_NOOP("ChatColors", "Menu Bar"), SystemColorToWire(30)},
};

} // namespace

// The span views the static array directly, so it stays valid for the whole run and never copies
// the entries.
std::span<const NamedWireColor> ChatColors() {
    return Colors;
}
