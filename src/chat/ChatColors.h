#pragma once

// The colours the colour box offers for chat text: the sixteen standard colours, four extended
// ones and the system colours, each with its wire value (0x00BBGGRR; system colours carry bit
// 31 and their index, so they travel as negative numbers).

#include <cstdint>
#include <span>

struct NamedWireColor {
    const char* name;
    std::int32_t wire;
};

std::span<const NamedWireColor> ChatColors();

// Maroon, the colour selected at start.
inline constexpr std::int32_t DefaultChatColor = 0x000080;
