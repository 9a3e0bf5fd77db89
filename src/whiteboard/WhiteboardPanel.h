#pragma once

// The whiteboard group of the "Chatting Room" page: it builds itself and keeps its controls and
// actions under their fixed names; the whiteboard controller works them.

#include <QGroupBox>
#include <QList>
#include <QString>

#include <cstdint>
#include <span>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class BoardImage;

// A colour the pen and fill colour menus offer: its name in the teacher's language and its wire
// value.
struct BoardColour {
    QString Name;
    std::int32_t Wire;
};

class WhiteboardPanel : public QGroupBox {
public:
    WhiteboardPanel();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;
    // Fills the pen and fill colour menus: the named colours, the system colours in a menu of
    // their own, and a custom colour. Each colour's action carries its wire value as data.
    void OfferColours(std::span<const BoardColour> colours);
    // The swatch shows the colour of a wire value.
    static void ShowSwatchColour(QFrame* swatch, std::int32_t wire);

    BoardImage* Image = nullptr;
    QPushButton* BitBtn6 = nullptr; // Send
    QPushButton* BitBtn5 = nullptr; // Clear
    QPushButton* BitBtn7 = nullptr; // Back
    QFrame* Panel_DrawTool = nullptr;
    QGroupBox* GroupBox_DrawTools = nullptr;
    QGroupBox* GroupBox_LineStyle = nullptr;
    QGroupBox* GroupBox_BrushStyle = nullptr;
    QToolButton* LineButton = nullptr;
    QToolButton* EllipseButton = nullptr;
    QToolButton* RectangleButton = nullptr;
    QToolButton* RoundRectButton = nullptr;
    QToolButton* SpeedButton6 = nullptr; // Text
    QButtonGroup* DrawToolGroup = nullptr;
    QToolButton* SolidPen = nullptr;
    QToolButton* DotPen = nullptr;
    QButtonGroup* PenStyleGroup = nullptr;
    QSpinBox* PenWidth = nullptr; // the up-down; its edit is PenSize
    QLineEdit* PenSize = nullptr;
    QToolButton* PenColor = nullptr;
    QFrame* Panel_LineColor = nullptr;
    QToolButton* SolidBrush = nullptr;
    QToolButton* ClearBrush = nullptr;
    QToolButton* DiagCrossBrush = nullptr;
    QButtonGroup* BrushStyleGroup = nullptr;
    QToolButton* BrushColor = nullptr;
    QFrame* Panel_BrushColor = nullptr;
    // Opened by PenColor and BrushColor; their last action asks for a custom colour.
    QMenu* PenColorMenu = nullptr;
    QMenu* BrushColorMenu = nullptr;
    QAction* Action_CustomPenColor = nullptr;
    QAction* Action_CustomBrushColor = nullptr;
    QAction* Action_ClearDrawing = nullptr;
    QAction* Action_SendDrawing = nullptr;
    QAction* Action_Drawingback = nullptr;
    // The controller adds these.
    QAction* Action_UndoDrawing = nullptr; // Ctrl+Z on the whiteboard
    QAction* Action_SaveBoard = nullptr;   // "Save Board as PNG..."
    QMenu* BoardMenu = nullptr;

protected:
    // Taller than in the window's starting size, the board and its tools move down to the
    // middle of the group: the board keeps the class's size.
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* row_ = nullptr;
};
