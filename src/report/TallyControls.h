#pragma once

// The live tally strip of the "Classroom" page, under its fixed names.

class QToolButton;
class QWidget;
class IconList;
class TallyStrip;

struct TallyControls {
    TallyStrip* Panel_Tally = nullptr;
    QToolButton* Button_QuickPoll = nullptr;
};

// Builds the strip over the seat map's panel, below the expression buttons; `faces` gives its
// icons (report/TallyStrip.cpp).
void BuildTallyStrip(TallyControls& f, QWidget* panel, const IconList& faces);
