// The whiteboard group of the "Chatting Room" page: the board, Send, Clear and Back, and the
// tool panel with the drawing tools, line style and brush style.

#include "whiteboard/WhiteboardPanel.h"

#include "common/WireColor.h"
#include "whiteboard/BoardImage.h"
#include "widgets/LayoutKit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
using namespace LayoutKit;

namespace {

// The tool panel's fixed width in pixels; the three tool groups stack inside it and so share this
// width.
constexpr int DrawToolPanelWidth = 85;
// The group's height in the window's starting size, and the top margin of its contents there.
constexpr int StartingHeight = 356;
// resizeEvent falls back to this top margin whenever the group is no taller than StartingHeight.
constexpr int ContentsTop = 2;

// The pen width's up-down does not react to the arrow keys, so the keys only move the caret.
class ArrowKeysOff : public QObject {
public:
    using QObject::QObject;

protected:
    // Up and Down key presses that reach the up-down are swallowed by returning true, so they
    // never step its value; every other event goes on to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Builds the exclusive group of drawing tools and stores each button in the panel's fields; the
// caller puts the returned box into the tool panel.
QGroupBox* BuildDrawToolsGroup(WhiteboardPanel& f) {
    f.GroupBox_DrawTools =
        Named(new QGroupBox(QCoreApplication::translate("WhiteboardPage", "DrawTools")),
              "GroupBox_DrawTools");
    f.DrawToolGroup = Named(new QButtonGroup(f.GroupBox_DrawTools), "DrawToolGroup");
    f.DrawToolGroup->setExclusive(true);
    // Ids are the drawing kinds the whiteboard records: line 0, rectangle 1, ellipse 2,
    // round rectangle 3, text 4.
    f.LineButton =
        ToggleButton("LineButton", "line", QCoreApplication::translate("WhiteboardPage", "Line"),
                     f.DrawToolGroup, 0);
    f.EllipseButton =
        ToggleButton("EllipseButton", "ellipse",
                     QCoreApplication::translate("WhiteboardPage", "Ellipse"), f.DrawToolGroup, 2);
    f.RectangleButton = ToggleButton("RectangleButton", "rectangle",
                                     QCoreApplication::translate("WhiteboardPage", "Rectangle"),
                                     f.DrawToolGroup, 1);
    f.RoundRectButton = ToggleButton(
        "RoundRectButton", "roundrect",
        QCoreApplication::translate("WhiteboardPage", "Rounded rectangle"), f.DrawToolGroup, 3);
    f.SpeedButton6 =
        ToggleButton("SpeedButton6", "text", QCoreApplication::translate("WhiteboardPage", "Text"),
                     f.DrawToolGroup, 4);
    // The text tool is the one tool named by its caption as well as its glyph: a row of its
    // own, as wide as the three tools above it.
    f.SpeedButton6->setText(QCoreApplication::translate("WhiteboardPage", "Text"));
    // With its text beside the glyph and its width limits lifted, the layout can stretch this
    // button across the three grid columns it is given below.
    f.SpeedButton6->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    f.SpeedButton6->setMinimumWidth(0);
    f.SpeedButton6->setMaximumWidth(QWIDGETSIZE_MAX);
    // A tool is selected from the start, before the teacher picks one.
    f.LineButton->setChecked(true);

    auto* grid = new QGridLayout(f.GroupBox_DrawTools);
    grid->setContentsMargins(3, 2, 3, 4);
    grid->setSpacing(1);
    // Buttons are placed three to a row by i / 3 and i % 3: line, ellipse and rectangle fill row
    // 0, and the rounded rectangle sits at row 1, column 0, which leaves row 2 for the text
    // button.
    QToolButton* const order[] = {f.LineButton, f.EllipseButton, f.RectangleButton,
                                  f.RoundRectButton};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(order[i], i / 3, i % 3);
    grid->addWidget(f.SpeedButton6, 2, 0, 1, 3);
    return f.GroupBox_DrawTools;
}

// Builds the pen part of the panel: the exclusive solid and dotted buttons on row 0, the pen width
// across row 1, and the pen colour button with its swatch on row 2.
QGroupBox* BuildLineStyleGroup(WhiteboardPanel& f) {
    f.GroupBox_LineStyle =
        Named(new QGroupBox(QCoreApplication::translate("WhiteboardPage", "LineStyle")),
              "GroupBox_LineStyle");
    f.PenStyleGroup = Named(new QButtonGroup(f.GroupBox_LineStyle), "PenStyleGroup");
    f.PenStyleGroup->setExclusive(true);
    // Ids are the pen style ordinals: solid 0, dot 2.
    f.SolidPen = ToggleButton("SolidPen", "pen_solid",
                              QCoreApplication::translate("WhiteboardPage", "Solid line"),
                              f.PenStyleGroup, 0);
    f.DotPen = ToggleButton("DotPen", "pen_dot",
                            QCoreApplication::translate("WhiteboardPage", "Dotted line"),
                            f.PenStyleGroup, 2);
    f.SolidPen->setChecked(true);

    f.PenWidth = Named(new QSpinBox, "PenWidth");
    f.PenWidth->setRange(0, 100);
    f.PenWidth->setSingleStep(1);
    f.PenWidth->setValue(1);
    f.PenWidth->setToolTip(QCoreApplication::translate("WhiteboardPage", "Pen width"));
    f.PenWidth->installEventFilter(new ArrowKeysOff(f.PenWidth));
    // PenSize is not a widget of its own: it is the spin box's own line edit, looked up as a child
    // and renamed so it can be found under its fixed name.
    f.PenSize = f.PenWidth->findChild<QLineEdit*>();
    f.PenSize->setObjectName(QStringLiteral("PenSize"));

    f.PenColor = ColourButton("PenColor", "pen_color",
                              QCoreApplication::translate("WhiteboardPage", "Pen colour"));
    f.Panel_LineColor = ColourSwatch("Panel_LineColor", Qt::black);

    auto* grid = new QGridLayout(f.GroupBox_LineStyle);
    grid->setContentsMargins(3, 2, 3, 4);
    grid->setSpacing(2);
    grid->addWidget(f.SolidPen, 0, 0);
    grid->addWidget(f.DotPen, 0, 1);
    grid->addWidget(f.PenWidth, 1, 0, 1, 3);
    grid->addWidget(f.PenColor, 2, 0);
    grid->addWidget(f.Panel_LineColor, 2, 1, 1, 2);
    return f.GroupBox_LineStyle;
}

// Same pattern as the line style group, with the three fill buttons on row 0 and the fill colour
// button with its white swatch on row 1.
QGroupBox* BuildBrushStyleGroup(WhiteboardPanel& f) {
    f.GroupBox_BrushStyle =
        Named(new QGroupBox(QCoreApplication::translate("WhiteboardPage", "BrushStyle")),
              "GroupBox_BrushStyle");
    f.BrushStyleGroup = Named(new QButtonGroup(f.GroupBox_BrushStyle), "BrushStyleGroup");
    f.BrushStyleGroup->setExclusive(true);
    // Ids are the brush style ordinals: solid 0, clear 1, diagonal cross 7.
    f.SolidBrush = ToggleButton("SolidBrush", "brush_solid",
                                QCoreApplication::translate("WhiteboardPage", "Solid fill"),
                                f.BrushStyleGroup, 0);
    f.ClearBrush = ToggleButton("ClearBrush", "brush_clear",
                                QCoreApplication::translate("WhiteboardPage", "No fill"),
                                f.BrushStyleGroup, 1);
    f.DiagCrossBrush = ToggleButton(
        "DiagCrossBrush", "brush_diagcross",
        QCoreApplication::translate("WhiteboardPage", "Cross-hatched fill"), f.BrushStyleGroup, 7);
    f.SolidBrush->setChecked(true);

    f.BrushColor = ColourButton("BrushColor", "brush_color",
                                QCoreApplication::translate("WhiteboardPage", "Fill colour"));
    f.Panel_BrushColor = ColourSwatch("Panel_BrushColor", Qt::white);

    auto* grid = new QGridLayout(f.GroupBox_BrushStyle);
    grid->setContentsMargins(3, 2, 3, 4);
    grid->setSpacing(2);
    grid->addWidget(f.SolidBrush, 0, 0);
    grid->addWidget(f.ClearBrush, 0, 1);
    grid->addWidget(f.DiagCrossBrush, 0, 2);
    grid->addWidget(f.BrushColor, 1, 0);
    grid->addWidget(f.Panel_BrushColor, 1, 1, 1, 2);
    return f.GroupBox_BrushStyle;
}

} // namespace

// The group carries the object name GroupBox10 and lays out two columns in one row: the board with
// its Send, Clear and Back buttons, and the fixed-width tool panel.
WhiteboardPanel::WhiteboardPanel()
    : QGroupBox(QCoreApplication::translate("WhiteboardPage", "WhiteBoard Tool ")) {
    setObjectName(QStringLiteral("GroupBox10"));
    // The actions' captions are translated with the window's other texts.
    Action_ClearDrawing = NamedAction(this, "Action_ClearDrawing",
                                      QCoreApplication::translate("TForm_Main", "Clear"));
    Action_SendDrawing =
        NamedAction(this, "Action_SendDrawing", QCoreApplication::translate("TForm_Main", "Send"));
    Action_Drawingback =
        NamedAction(this, "Action_Drawingback", QCoreApplication::translate("TForm_Main", "Back"));
    // row_ is kept so that resizeEvent can move the contents down later.
    auto* row = row_ = new QHBoxLayout(this);
    // The group's own frame already leaves a few pixels; any more and the board and the tool
    // panel no longer fit side by side in the group's width.
    row->setContentsMargins(0, ContentsTop, 0, 4);
    row->setSpacing(0);

    auto* board = new QVBoxLayout;
    board->setSpacing(6);
    Image = Named(new BoardImage, "Image");
    Image->SetPicture(WhitePicture(BoardWidth, BoardHeight));
    // The board's width follows its column (a wider Splitter_minor gives a wider fresh board).
    Image->FollowLayoutWidth();
    board->addWidget(Image);
    BitBtn6 = GlyphButton("BitBtn6", "send");
    BindToAction(BitBtn6, Action_SendDrawing);
    BitBtn5 = GlyphButton("BitBtn5", "clear");
    BindToAction(BitBtn5, Action_ClearDrawing);
    BitBtn7 = GlyphButton("BitBtn7", "back");
    BindToAction(BitBtn7, Action_Drawingback);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {BitBtn6, BitBtn5, BitBtn7})
        buttons->addWidget(button);
    board->addLayout(buttons);
    // The stretch keeps the board and its buttons at the top of their column when the column is
    // taller than they are.
    board->addStretch();
    row->addLayout(board);

    Panel_DrawTool = Named(new QFrame, "Panel_DrawTool");
    Panel_DrawTool->setFixedWidth(DrawToolPanelWidth);
    auto* tools = new QVBoxLayout(Panel_DrawTool);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    // The groups are built in this order from top to bottom; each builder fills its own fields of
    // this panel.
    tools->addWidget(BuildDrawToolsGroup(*this));
    tools->addWidget(BuildLineStyleGroup(*this));
    tools->addWidget(BuildBrushStyleGroup(*this));
    tools->addStretch();
    row->addWidget(Panel_DrawTool);

    // These lines must follow the builders above: the menus are parented to PenColor and
    // BrushColor, which exist only once BuildLineStyleGroup and BuildBrushStyleGroup have run.
    PenColorMenu = Named(new QMenu(PenColor), "PenColorMenu");
    BrushColorMenu = Named(new QMenu(BrushColor), "BrushColorMenu");
    Action_CustomPenColor =
        NamedAction(this, "Action_CustomPenColor",
                    QCoreApplication::translate("WhiteboardPage", "Custom Colour..."));
    Action_CustomBrushColor =
        NamedAction(this, "Action_CustomBrushColor",
                    QCoreApplication::translate("WhiteboardPage", "Custom Colour..."));
    // Called with no colours, so each menu holds only a separator and its custom colour action
    // until OfferColours is called again with a list.
    OfferColours({});
}

QList<QAction*> WhiteboardPanel::WindowActions() const {
    return {Action_ClearDrawing, Action_SendDrawing, Action_Drawingback};
}

namespace {

// Draws a 16 by 16 pixel icon filled with the colour and outlined in dark grey; the rectangle runs
// to 15 so that the outline's right and bottom edges land on the last pixel inside the image.
QIcon SwatchIcon(const QColor& colour) {
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(swatch);
}

// Clears the menu and refills it in the order of the given colours; the system colours go into a
// submenu made when the first one is found, so the submenu stands where that colour falls, and no
// submenu appears when there are none. The closing separator sets the list apart from the custom
// colour action the caller adds after it.
void FillColourMenu(QMenu* menu, std::span<const BoardColour> colours) {
    menu->clear();
    QMenu* system = nullptr;
    for (const BoardColour& colour : colours) {
        QMenu* into = menu;
        if (IsSystemColor(colour.Wire)) {
            if (!system)
                system =
                    menu->addMenu(QCoreApplication::translate("WhiteboardPage", "System Colours"));
            into = system;
        }
        QAction* action = into->addAction(SwatchIcon(WireToColor(colour.Wire)), colour.Name);
        // The wire value travels as the action's data, so whoever handles the triggered action
        // gets the colour from the action itself.
        action->setData(colour.Wire);
    }
    menu->addSeparator();
}

} // namespace

// Each menu is cleared and refilled, so a second call replaces the earlier colours instead of
// adding to them; the custom colour action goes back in last, after the separator.
void WhiteboardPanel::OfferColours(std::span<const BoardColour> colours) {
    FillColourMenu(PenColorMenu, colours);
    PenColorMenu->addAction(Action_CustomPenColor);
    FillColourMenu(BrushColorMenu, colours);
    BrushColorMenu->addAction(Action_CustomBrushColor);
}

void WhiteboardPanel::resizeEvent(QResizeEvent* event) {
    // Half of any height beyond StartingHeight is added to the top margin, which centres the
    // contents vertically: at a height of 456 the margin is 2 + 100 / 2 = 52, and at 300 or 356 it
    // stays 2.
    const int top = ContentsTop + std::max(0, height() - StartingHeight) / 2;
    // Setting the margins invalidates the layout, so they are set only when the value differs from
    // the current one.
    if (row_->contentsMargins().top() != top)
        row_->setContentsMargins(0, top, 0, 4);
    QGroupBox::resizeEvent(event);
}

void WhiteboardPanel::ShowSwatchColour(QFrame* swatch, std::int32_t wire) {
    QPalette palette = swatch->palette();
    // The swatch shows the colour through its palette's Window role; the tooltip gives the same
    // colour's name in #rrggbb form.
    palette.setColor(QPalette::Window, WireToColor(wire));
    swatch->setPalette(palette);
    swatch->setToolTip(WireToColor(wire).name());
}
