#include "chat/ChatColors.h"

#include "common/WireColor.h"

namespace {

constexpr NamedWireColor Colors[] = {
    // standard
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    // extended
    {"Money Green", 0xC0DCC0},
    {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"Medium Gray", 0xA4A0A0},
    // system, by index (25 is unused)
    {"Scroll Bar", SystemColorToWire(0)},
    {"Background", SystemColorToWire(1)},
    {"Active Caption", SystemColorToWire(2)},
    {"Inactive Caption", SystemColorToWire(3)},
    {"Menu", SystemColorToWire(4)},
    {"Window", SystemColorToWire(5)},
    {"Window Frame", SystemColorToWire(6)},
    {"Menu Text", SystemColorToWire(7)},
    {"Window Text", SystemColorToWire(8)},
    {"Caption Text", SystemColorToWire(9)},
    {"Active Border", SystemColorToWire(10)},
    {"Inactive Border", SystemColorToWire(11)},
    {"Application Workspace", SystemColorToWire(12)},
    {"Highlight", SystemColorToWire(13)},
    {"Highlight Text", SystemColorToWire(14)},
    {"Button Face", SystemColorToWire(15)},
    {"Button Shadow", SystemColorToWire(16)},
    {"Gray Text", SystemColorToWire(17)},
    {"Button Text", SystemColorToWire(18)},
    {"Inactive Caption Text", SystemColorToWire(19)},
    {"Button Highlight", SystemColorToWire(20)},
    {"3D Dark Shadow", SystemColorToWire(21)},
    {"3D Light", SystemColorToWire(22)},
    {"Info Text", SystemColorToWire(23)},
    {"Info Background", SystemColorToWire(24)},
    {"Hot Light", SystemColorToWire(26)},
    {"Gradient Active Caption", SystemColorToWire(27)},
    {"Gradient Inactive Caption", SystemColorToWire(28)},
    {"Menu Highlight", SystemColorToWire(29)},
    {"Menu Bar", SystemColorToWire(30)},
};

} // namespace

std::span<const NamedWireColor> ChatColors() {
    return Colors;
}
