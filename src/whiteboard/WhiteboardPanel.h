#pragma once

// The whiteboard group of the "Chatting Room" page: it builds itself and keeps its controls and
// actions under their fixed names; the whiteboard controller works them.

#include <QGroupBox>
#include <QList>

class QAction;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class BoardImage;

class WhiteboardPanel : public QGroupBox {
public:
    WhiteboardPanel();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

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
    QAction* Action_ClearDrawing = nullptr;
    QAction* Action_SendDrawing = nullptr;
    QAction* Action_Drawingback = nullptr;
    // The controller adds these.
    QAction* Action_UndoDrawing = nullptr; // Ctrl+Z on the whiteboard
    QAction* Action_SaveBoard = nullptr;   // "Save Board as PNG..."
    QMenu* BoardMenu = nullptr;
};
