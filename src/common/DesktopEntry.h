#pragma once

// The name of the installed desktop entry, which is also the name of the program's icon: task
// bars and notification services find both through it.
inline constexpr char DesktopEntryName[] = "org.quorvane.Quorvane";
