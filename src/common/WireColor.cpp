#include "common/WireColor.h"

#include <QGuiApplication>

namespace {

// The platform's system-colour indexes and the palette roles closest to each of them.
QColor SystemColor(int index, const QPalette& palette) {
    using R = QPalette::ColorRole;
    struct Entry {
        QPalette::ColorGroup group;
        R role;
    };
    static const Entry table[] = {
        {QPalette::Active, R::Mid},               // 0 scroll bar
        {QPalette::Active, R::Dark},              // 1 desktop
        {QPalette::Active, R::Highlight},         // 2 active caption
        {QPalette::Inactive, R::Highlight},       // 3 inactive caption
        {QPalette::Active, R::Window},            // 4 menu
        {QPalette::Active, R::Base},              // 5 window
        {QPalette::Active, R::Shadow},            // 6 window frame
        {QPalette::Active, R::WindowText},        // 7 menu text
        {QPalette::Active, R::Text},              // 8 window text
        {QPalette::Active, R::HighlightedText},   // 9 caption text
        {QPalette::Active, R::Window},            // 10 active border
        {QPalette::Inactive, R::Window},          // 11 inactive border
        {QPalette::Active, R::Dark},              // 12 application workspace
        {QPalette::Active, R::Highlight},         // 13 highlight
        {QPalette::Active, R::HighlightedText},   // 14 highlighted text
        {QPalette::Active, R::Button},            // 15 button face
        {QPalette::Active, R::Dark},              // 16 button shadow
        {QPalette::Disabled, R::Text},            // 17 grey text
        {QPalette::Active, R::ButtonText},        // 18 button text
        {QPalette::Inactive, R::HighlightedText}, // 19 inactive caption text
        {QPalette::Active, R::Light},             // 20 button highlight
        {QPalette::Active, R::Shadow},            // 21 3-D dark shadow
        {QPalette::Active, R::Midlight},          // 22 3-D light
        {QPalette::Active, R::ToolTipText},       // 23 tooltip text
        {QPalette::Active, R::ToolTipBase},       // 24 tooltip background
        {QPalette::Active, R::Window},            // 25 (unused)
        {QPalette::Active, R::Link},              // 26 hot light
        {QPalette::Active, R::Highlight},         // 27 gradient of the active caption
        {QPalette::Inactive, R::Highlight},       // 28 gradient of the inactive caption
        {QPalette::Active, R::Highlight},         // 29 menu highlight
        {QPalette::Active, R::Window},            // 30 menu bar
    };
    if (index < 0 || index >= int(std::size(table)))
        return palette.color(QPalette::Active, R::Text);
    return palette.color(table[index].group, table[index].role);
}

} // namespace

std::int32_t ColorToWire(const QColor& color) {
    const QColor rgb = color.toRgb();
    return std::int32_t(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

bool IsSystemColor(std::int32_t value) {
    return (value & SystemColorFlag) != 0;
}

QColor WireToColor(std::int32_t value, const QPalette& palette) {
    if (IsSystemColor(value))
        return SystemColor(value & 0xFF, palette);
    // Bytes 0..2 hold red, green and blue; anything above them is not part of a plain colour.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor WireToColor(std::int32_t value) {
    return WireToColor(value, QGuiApplication::palette());
}
