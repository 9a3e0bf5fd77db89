#pragma once

// Colours on the wire: a 32-bit signed value with red, green and blue in bytes 0, 1 and 2
// (maroon is 128). A system colour has bit 31 set and its system-colour index in the low byte,
// so it travels as a negative number; it is shown with the matching role of the palette.

#include <QColor>
#include <QPalette>

#include <cstdint>

constexpr std::int32_t SystemColorFlag = std::int32_t(0x80000000u);

// The plain wire value of an RGB colour.
std::int32_t ColorToWire(const QColor& color);
// The wire value of a system colour with the given index.
constexpr std::int32_t SystemColorToWire(int index) {
    return SystemColorFlag | (index & 0xFF);
}
bool IsSystemColor(std::int32_t value);
// The colour a wire value stands for; system colours are looked up in `palette`.
QColor WireToColor(std::int32_t value, const QPalette& palette);
// The same with the application's palette.
QColor WireToColor(std::int32_t value);
