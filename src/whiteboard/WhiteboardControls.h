#pragma once

// The controls of the whiteboard group of the "Chatting Room" page, under their fixed names.

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class BoardImage;

struct WhiteboardControls {
    QGroupBox* GroupBox10 = nullptr;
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
    QAction* Action_UndoDrawing = nullptr; // Ctrl+Z on the whiteboard
    QAction* Action_SaveBoard = nullptr;   // "Save Board as PNG..."
    QMenu* BoardMenu = nullptr;
};

// Builds the whiteboard group and names its controls (whiteboard/WhiteboardPage.cpp).
QGroupBox* BuildWhiteboardGroup(WhiteboardControls& f);
