// The main window's pages, controls and actions. Handlers are connected in WireEvents(); this
// file only builds and names things, so every control can be found by its name.

#include "ui/TForm_Main.h"

#include "ui/DropDownComboBox.h"
#include "ui/ImageList.h"
#include "ui/PictureBox.h"
#include "ui/StatusBar.h"
#include "whiteboard/BoardImage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

constexpr int ClientWidth = 792;
constexpr int ClientHeight = 560;
constexpr int BoardWidth = 264;
constexpr int BoardHeight = 265;
constexpr int ClassroomWidth = 1280;
constexpr int ClassroomHeight = 1024;
constexpr int ClassroomPictureOffset = 6;
constexpr int WhiteboardGroupWidth = 355;
constexpr int DrawToolPanelWidth = 85;
constexpr int CourseGroupHeight = 134;
constexpr int ComposeHeight = 145;
constexpr int ToolSize = 24;

template <class T> T* Named(T* object, const char* name) {
    object->setObjectName(QLatin1String(name));
    return object;
}

void SetTag(QObject* object, int tag) {
    object->setProperty("tag", tag);
}

QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Runs the action on a press and follows the action's enabled state, as a control bound to an
// action does. A button with a caption of its own keeps it; otherwise it shows the action's.
void BindToAction(QAbstractButton* button, QAction* action, const QString& ownCaption = {}) {
    button->setText(ownCaption.isEmpty() ? action->text() : ownCaption);
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
}

// The three Preview buttons share one action; the action's data tells its handler which box
// the pressed button belongs to.
void BindPreviewButton(QPushButton* button, QAction* action) {
    button->setText(action->text());
    QObject::connect(button, &QPushButton::clicked, action, [button, action] {
        action->setData(button->property("tag"));
        action->trigger();
    });
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
}

QPushButton* GlyphButton(const char* name, const char* glyph, QWidget* parent = nullptr) {
    auto* button = Named(new QPushButton(parent), name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    return button;
}

// A flat button with its glyph beside the caption.
QToolButton* FlatButton(const char* name, const char* glyph, QWidget* parent = nullptr) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A glyph-only button that stays down, one of an exclusive group.
QToolButton* ToggleButton(const char* name, const char* glyph, const QString& hint,
                          QButtonGroup* group, int id) {
    auto* button = Named(new QToolButton, name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(ToolSize, ToolSize);
    group->addButton(button, id);
    return button;
}

QFrame* ColourSwatch(const char* name, const QColor& colour) {
    auto* swatch = Named(new QFrame, name);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
    swatch->setFixedHeight(ToolSize - 4);
    return swatch;
}

QLabel* Caption(const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// The pen width's up-down does not react to the arrow keys, so the keys only move the caret.
class ArrowKeysOff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
    auto* page = Named(new QWidget, name);
    pages->addTab(page, caption);
    return page;
}

// ---- Page "Chatting Room" ----------------------------------------------------------------------

QGroupBox* BuildCourseGroup(TForm_Main& f) {
    f.GroupBox_Course =
        Named(new QGroupBox(QStringLiteral("Course URL(Text, Video, Audio)")), "GroupBox_Course");
    auto* grid = new QGridLayout(f.GroupBox_Course);
    grid->setContentsMargins(10, 2, 10, 3);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    const struct {
        const char* caption;
        QLineEdit* TForm_Main::*edit;
        const char* editName;
        QPushButton* TForm_Main::*preview;
        const char* previewName;
    } rows[] = {
        {"Main Page:", &TForm_Main::Edit_Main, "Edit_Main", &TForm_Main::BitBtn1, "BitBtn1"},
        {"Audio:", &TForm_Main::Edit_Audio, "Edit_Audio", &TForm_Main::Preview_Audio,
         "Preview_Audio"},
        {"Video:", &TForm_Main::Edit_Video, "Edit_Video", &TForm_Main::Preview_Video,
         "Preview_Video"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        edit->setFixedWidth(520);
        f.*entry.edit = edit;
        QPushButton* preview = GlyphButton(entry.previewName, "preview");
        SetTag(preview, row + 1); // which box it previews: 1 main page, 2 audio, 3 video
        BindPreviewButton(preview, f.Action_Preview);
        f.*entry.preview = preview;
        grid->addWidget(Caption(QLatin1String(entry.caption), edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(preview, row, 2);
        ++row;
    }
    f.Edit_Main->setText(QStringLiteral("http://courses.example.edu/index.html"));

    f.BitBtn_CourseClear = GlyphButton("BitBtn_CourseClear", "clear");
    BindToAction(f.BitBtn_CourseClear, f.Action_Clear);
    f.BitBtn_CoursePush = GlyphButton("BitBtn_CoursePush", "push");
    BindToAction(f.BitBtn_CoursePush, f.Action_Push);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(f.BitBtn_CourseClear);
    buttons->addWidget(f.BitBtn_CoursePush);
    grid->addLayout(buttons, row, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return f.GroupBox_Course;
}

QGroupBox* BuildInstantMessageGroup(TForm_Main& f) {
    f.GroupBox5 = Named(new QGroupBox(QStringLiteral("Instant Message")), "GroupBox5");
    auto* column = new QVBoxLayout(f.GroupBox5);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);

    f.Memo_msg = Named(new QTextEdit, "Memo_msg");
    f.Memo_msg->setReadOnly(true);
    f.Memo_msg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.Memo_msg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(f.Memo_msg, 1);

    auto* compose = Named(new QWidget, "Panel_Compose");
    compose->setFixedHeight(ComposeHeight);
    auto* grid = new QGridLayout(compose);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    f.ComboBox_Online = Named(new TDropDownComboBox, "ComboBox_Online");
    f.ComboBox_Online->setEditable(false);
    f.ComboBox_Online->addItem(QStringLiteral("ALL"));
    f.ComboBox_Online->setCurrentIndex(0);
    f.ComboBox_Online->setMinimumWidth(120);
    f.ColorBox = Named(new QComboBox, "ColorBox");
    f.ColorBox->setMinimumWidth(100);
    f.Color = Named(new QLabel(QStringLiteral("Color:")), "Color");
    f.Color->setBuddy(f.ColorBox);
    f.chb_Audio = Named(new QCheckBox(QStringLiteral("Audio")), "chb_Audio");

    auto* options = new QHBoxLayout;
    options->setSpacing(4);
    options->addWidget(Caption(QStringLiteral("TO:"), f.ComboBox_Online));
    options->addWidget(f.ComboBox_Online, 3);
    options->addSpacing(6);
    options->addWidget(f.Color);
    options->addWidget(f.ColorBox, 2);
    options->addSpacing(6);
    options->addWidget(f.chb_Audio);
    grid->addLayout(options, 0, 0, 1, 2);

    f.Memo_SendMsg = Named(new QTextEdit, "Memo_SendMsg");
    f.Memo_SendMsg->setLineWrapMode(QTextEdit::WidgetWidth);
    f.Memo_SendMsg->setTabChangesFocus(true);
    grid->addWidget(f.Memo_SendMsg, 1, 0);

    f.SpeedButton2 = FlatButton("SpeedButton2", "clear");
    BindToAction(f.SpeedButton2, f.Action_ClearMsg);
    f.SpeedButton3 = FlatButton("SpeedButton3", "send");
    BindToAction(f.SpeedButton3, f.Action_SendMsg, QStringLiteral("Send (Ctrl+S)"));
    f.SpeedButton5 = FlatButton("SpeedButton5", "save");
    BindToAction(f.SpeedButton5, f.Action_Record);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (QToolButton* button : {f.SpeedButton2, f.SpeedButton3, f.SpeedButton5}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    column->addWidget(compose);
    return f.GroupBox5;
}

QGroupBox* BuildDrawToolsGroup(TForm_Main& f) {
    f.GroupBox_DrawTools = Named(new QGroupBox(QStringLiteral("DrawTools")), "GroupBox_DrawTools");
    f.DrawToolGroup = Named(new QButtonGroup(&f), "DrawToolGroup");
    f.DrawToolGroup->setExclusive(true);
    // Ids are the drawing kinds the whiteboard records: line 0, rectangle 1, ellipse 2,
    // round rectangle 3, text 4.
    f.LineButton = ToggleButton("LineButton", "line", QStringLiteral("Line"), f.DrawToolGroup, 0);
    f.EllipseButton =
        ToggleButton("EllipseButton", "ellipse", QStringLiteral("Ellipse"), f.DrawToolGroup, 2);
    f.RectangleButton = ToggleButton("RectangleButton", "rectangle", QStringLiteral("Rectangle"),
                                     f.DrawToolGroup, 1);
    f.RoundRectButton = ToggleButton("RoundRectButton", "roundrect",
                                     QStringLiteral("Rounded rectangle"), f.DrawToolGroup, 3);
    f.SpeedButton6 =
        ToggleButton("SpeedButton6", "text", QStringLiteral("Text"), f.DrawToolGroup, 4);
    f.SpeedButton6->setText(QStringLiteral("Text"));
    f.LineButton->setChecked(true);

    auto* grid = new QGridLayout(f.GroupBox_DrawTools);
    grid->setContentsMargins(3, 2, 3, 4);
    grid->setSpacing(1);
    QToolButton* const order[] = {f.LineButton, f.EllipseButton, f.RectangleButton,
                                  f.RoundRectButton, f.SpeedButton6};
    for (int i = 0; i < 5; ++i)
        grid->addWidget(order[i], i / 3, i % 3);
    return f.GroupBox_DrawTools;
}

QGroupBox* BuildLineStyleGroup(TForm_Main& f) {
    f.GroupBox_LineStyle = Named(new QGroupBox(QStringLiteral("LineStyle")), "GroupBox_LineStyle");
    f.PenStyleGroup = Named(new QButtonGroup(&f), "PenStyleGroup");
    f.PenStyleGroup->setExclusive(true);
    // Ids are the pen style ordinals: solid 0, dot 2.
    f.SolidPen =
        ToggleButton("SolidPen", "pen_solid", QStringLiteral("Solid line"), f.PenStyleGroup, 0);
    f.DotPen = ToggleButton("DotPen", "pen_dot", QStringLiteral("Dotted line"), f.PenStyleGroup, 2);
    f.SolidPen->setChecked(true);

    f.PenWidth = Named(new QSpinBox, "PenWidth");
    f.PenWidth->setRange(0, 100);
    f.PenWidth->setSingleStep(1);
    f.PenWidth->setValue(1);
    f.PenWidth->setToolTip(QStringLiteral("Pen width"));
    f.PenWidth->installEventFilter(new ArrowKeysOff(f.PenWidth));
    f.PenSize = f.PenWidth->findChild<QLineEdit*>();
    f.PenSize->setObjectName(QStringLiteral("PenSize"));

    f.PenColor = Named(new QToolButton, "PenColor");
    f.PenColor->setIcon(ArtworkIcon(QStringLiteral("pen_color")));
    f.PenColor->setToolTip(QStringLiteral("Pen colour"));
    f.PenColor->setAutoRaise(true);
    f.PenColor->setFixedSize(ToolSize, ToolSize);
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

QGroupBox* BuildBrushStyleGroup(TForm_Main& f) {
    f.GroupBox_BrushStyle =
        Named(new QGroupBox(QStringLiteral("BrushStyle")), "GroupBox_BrushStyle");
    f.BrushStyleGroup = Named(new QButtonGroup(&f), "BrushStyleGroup");
    f.BrushStyleGroup->setExclusive(true);
    // Ids are the brush style ordinals: solid 0, clear 1, diagonal cross 7.
    f.SolidBrush = ToggleButton("SolidBrush", "brush_solid", QStringLiteral("Solid fill"),
                                f.BrushStyleGroup, 0);
    f.ClearBrush =
        ToggleButton("ClearBrush", "brush_clear", QStringLiteral("No fill"), f.BrushStyleGroup, 1);
    f.DiagCrossBrush = ToggleButton("DiagCrossBrush", "brush_diagcross",
                                    QStringLiteral("Cross-hatched fill"), f.BrushStyleGroup, 7);
    f.SolidBrush->setChecked(true);

    f.BrushColor = Named(new QToolButton, "BrushColor");
    f.BrushColor->setIcon(ArtworkIcon(QStringLiteral("brush_color")));
    f.BrushColor->setToolTip(QStringLiteral("Fill colour"));
    f.BrushColor->setAutoRaise(true);
    f.BrushColor->setFixedSize(ToolSize, ToolSize);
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

QGroupBox* BuildWhiteboardGroup(TForm_Main& f) {
    f.GroupBox10 = Named(new QGroupBox(QStringLiteral("WhiteBoard Tool ")), "GroupBox10");
    auto* row = new QHBoxLayout(f.GroupBox10);
    // The group's own frame already leaves a few pixels; any more and the board and the tool
    // panel no longer fit side by side in the group's width.
    row->setContentsMargins(0, 2, 0, 4);
    row->setSpacing(0);

    auto* board = new QVBoxLayout;
    board->setSpacing(6);
    f.Image = Named(new TBoardImage, "Image");
    f.Image->SetPicture(WhitePicture(BoardWidth, BoardHeight));
    // The board's width follows its column (a wider Splitter_minor gives a wider fresh board).
    f.Image->FollowLayoutWidth();
    board->addWidget(f.Image);
    f.BitBtn6 = GlyphButton("BitBtn6", "send");
    BindToAction(f.BitBtn6, f.Action_SendDrawing);
    f.BitBtn5 = GlyphButton("BitBtn5", "clear");
    BindToAction(f.BitBtn5, f.Action_ClearDrawing);
    f.BitBtn7 = GlyphButton("BitBtn7", "back");
    BindToAction(f.BitBtn7, f.Action_Drawingback);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {f.BitBtn6, f.BitBtn5, f.BitBtn7})
        buttons->addWidget(button);
    board->addLayout(buttons);
    board->addStretch();
    row->addLayout(board);

    f.Panel_DrawTool = Named(new QFrame, "Panel_DrawTool");
    f.Panel_DrawTool->setFixedWidth(DrawToolPanelWidth);
    auto* tools = new QVBoxLayout(f.Panel_DrawTool);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    tools->addWidget(BuildDrawToolsGroup(f));
    tools->addWidget(BuildLineStyleGroup(f));
    tools->addWidget(BuildBrushStyleGroup(f));
    tools->addStretch();
    row->addWidget(f.Panel_DrawTool);
    return f.GroupBox10;
}

void BuildChattingRoom(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_ChatingRoom);
    layout->setContentsMargins(4, 4, 4, 4);

    f.Splitter_Main = Named(new QSplitter(Qt::Vertical), "Splitter_Main");
    f.Splitter_Main->setHandleWidth(2);
    f.Splitter_Main->setChildrenCollapsible(false);
    f.Splitter_Main->setStyleSheet(
        QStringLiteral("QSplitter#Splitter_Main::handle { background: #B8F4F4; }"));
    f.Splitter_Main->addWidget(BuildCourseGroup(f));

    f.Splitter_minor = Named(new QSplitter(Qt::Horizontal), "Splitter_minor");
    f.Splitter_minor->setChildrenCollapsible(false);
    f.Splitter_minor->addWidget(BuildInstantMessageGroup(f));
    f.Splitter_minor->addWidget(BuildWhiteboardGroup(f));
    f.Splitter_minor->setStretchFactor(0, 1);
    f.Splitter_minor->setStretchFactor(1, 0);
    f.Splitter_Main->addWidget(f.Splitter_minor);
    f.Splitter_Main->setStretchFactor(0, 0);
    f.Splitter_Main->setStretchFactor(1, 1);
    f.Splitter_Main->setSizes({CourseGroupHeight, ClientHeight});
    f.Splitter_minor->setSizes({ClientWidth, WhiteboardGroupWidth});
    layout->addWidget(f.Splitter_Main);
}

// ---- Page "Classroom" --------------------------------------------------------------------------

void BuildClassroom(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_Classroom);
    // Leaves the seat-map panel 780 pixels wide in the fixed window: six seats per row.
    layout->setContentsMargins(3, 3, 3, 3);

    f.Panel_Class = Named(new QFrame, "Panel_Class");
    f.Panel_Class->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f.Panel_Class->setLineWidth(3);
    f.Panel_Class->setAutoFillBackground(true);
    QPalette palette = f.Panel_Class->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    f.Panel_Class->setPalette(palette);
    layout->addWidget(f.Panel_Class);

    // The picture sits 6 pixels in from the panel's outer edge (3 of bevel, 3 of margin) and
    // scrolls up and down when a large class needs more rows than the panel shows.
    auto* panelLayout = new QVBoxLayout(f.Panel_Class);
    panelLayout->setContentsMargins(ClassroomPictureOffset - 3, ClassroomPictureOffset - 3, 0, 0);
    f.ScrollBox_Class = Named(new QScrollArea, "ScrollBox_Class");
    f.ScrollBox_Class->setFrameShape(QFrame::NoFrame);
    f.ScrollBox_Class->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.ScrollBox_Class->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.ScrollBox_Class->setBackgroundRole(QPalette::Base);
    panelLayout->addWidget(f.ScrollBox_Class);
    f.imgClassroom =
        Named(new TPictureBox(WhitePicture(ClassroomWidth, ClassroomHeight)), "imgClassroom");
    f.ScrollBox_Class->setWidget(f.imgClassroom);

    f.grbExpression = Named(new QGroupBox(f.Panel_Class), "grbExpression");
    f.grbExpression->setGeometry(8, 10, 194, 41);
    f.grbExpression->setStyleSheet(
        QStringLiteral("QGroupBox#grbExpression { background: #F3F5F8; border: 1px solid #B9C0CA;"
                       " border-radius: 4px; margin: 0px; padding: 0px; }"));
    f.ExpressionGroup = Named(new QButtonGroup(&f), "ExpressionGroup");
    f.ExpressionGroup->setExclusive(true);
    const struct {
        QToolButton* TForm_Main::*member;
        const char* name;
        const char* hint;
    } expressions[] = {
        {&TForm_Main::changeStatus, "changeStatus", "Happy"},
        {&TForm_Main::SpeedButton7, "SpeedButton7", "Sad"},
        {&TForm_Main::SpeedButton8, "SpeedButton8", "Winking"},
        {&TForm_Main::SpeedButton9, "SpeedButton9", "Crying"},
        {&TForm_Main::SpeedButton10, "SpeedButton10", "Yes"},
        {&TForm_Main::SpeedButton11, "SpeedButton11", "No"},
    };
    int tag = 1; // the status value the button shows: 1 happy .. 6 no
    for (const auto& entry : expressions) {
        auto* button = Named(new QToolButton(f.grbExpression), entry.name);
        button->setIcon(f.ImageList->Icon(tag));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QLatin1String(entry.hint));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setGeometry(1 + (tag - 1) * 32, 5, 32, 32);
        SetTag(button, tag);
        f.ExpressionGroup->addButton(button, tag);
        f.*entry.member = button;
        ++tag;
    }
    f.changeStatus->setChecked(true);
    f.grbExpression->raise();
}

// ---- Page "Manage Face Image" ------------------------------------------------------------------

void BuildFaceImages(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_image);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);

    f.GroupBox1 = Named(new QGroupBox(QStringLiteral("Face Images")), "GroupBox1");
    auto* faces = new QHBoxLayout(f.GroupBox1);
    faces->setContentsMargins(12, 6, 12, 10);
    faces->setSpacing(24);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const struct {
        const char* caption;
        QCheckBox* TForm_Main::*check;
        const char* checkName;
        QLineEdit* TForm_Main::*edit;
        const char* editName;
        QPushButton* TForm_Main::*browse;
        const char* browseName;
    } rows[] = {
        {"Happy :", &TForm_Main::chkBoxHappy, "chkBoxHappy", &TForm_Main::edtHappy, "edtHappy",
         &TForm_Main::BitBtn9, "BitBtn9"},
        {"Sad :", &TForm_Main::chkBoxSad, "chkBoxSad", &TForm_Main::edtSad, "edtSad",
         &TForm_Main::BitBtn10, "BitBtn10"},
        {"Winking :", &TForm_Main::chkBoxWinking, "chkBoxWinking", &TForm_Main::edtWinking,
         "edtWinking", &TForm_Main::BitBtn11, "BitBtn11"},
        {"Crying :", &TForm_Main::chkBoxCrying, "chkBoxCrying", &TForm_Main::edtCrying, "edtCrying",
         &TForm_Main::BitBtn12, "BitBtn12"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QCheckBox* check = Named(new QCheckBox(QLatin1String(entry.caption)), entry.checkName);
        check->setIcon(f.ImageList->Icon(row + 1));
        check->setIconSize(QSize(20, 20));
        check->setMinimumWidth(110);
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        QPushButton* browse = GlyphButton(entry.browseName, "browse");
        browse->setText(QStringLiteral("Browse..."));
        f.*entry.check = check;
        f.*entry.edit = edit;
        f.*entry.browse = browse;
        grid->addWidget(check, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(browse, row, 2);
        ++row;
    }
    faces->addLayout(grid, 1);

    auto* transfer = new QVBoxLayout;
    transfer->setSpacing(6);
    f.BitBtnUpload = GlyphButton("BitBtnUpload", "upload");
    f.BitBtnUpload->setText(QStringLiteral("Upload"));
    f.BitBtnDownloadAll = GlyphButton("BitBtnDownloadAll", "download");
    f.BitBtnDownloadAll->setText(QStringLiteral("Download All"));
    f.BitBtnDelete = GlyphButton("BitBtnDelete", "delete");
    f.BitBtnDelete->setText(QStringLiteral("Delete"));
    for (QPushButton* button : {f.BitBtnUpload, f.BitBtnDownloadAll, f.BitBtnDelete}) {
        button->setMinimumWidth(140);
        transfer->addWidget(button);
    }
    transfer->addStretch();
    faces->addLayout(transfer);
    layout->addWidget(f.GroupBox1);

    f.GroupBox2 = Named(new QGroupBox(QStringLiteral("Grant/Revoke Image Management Permission")),
                        "GroupBox2");
    auto* lists = new QGridLayout(f.GroupBox2);
    lists->setContentsMargins(12, 6, 12, 10);
    lists->setHorizontalSpacing(16);
    lists->setVerticalSpacing(4);
    f.ListBox_img_online = Named(new QListWidget, "ListBox_img_online");
    f.ListBox_img_grant = Named(new QListWidget, "ListBox_img_grant");
    lists->addWidget(Caption(QStringLiteral("Left list: All Students"), f.ListBox_img_online), 0,
                     0);
    lists->addWidget(
        Caption(QStringLiteral("Right list: Students with Privilege"), f.ListBox_img_grant), 0, 2);
    lists->addWidget(f.ListBox_img_online, 1, 0);
    lists->addWidget(f.ListBox_img_grant, 1, 2);

    f.spdBtnImgGrant = FlatButton("spdBtnImgGrant", "grant");
    BindToAction(f.spdBtnImgGrant, f.Action_ImgMgmtGrant);
    f.spdBtnImgRevoke = FlatButton("spdBtnImgRevoke", "revoke");
    BindToAction(f.spdBtnImgRevoke, f.Action_ImgMgmtRevoke);
    f.BitBtnImgRefresh = GlyphButton("BitBtnImgRefresh", "refresh");
    BindToAction(f.BitBtnImgRefresh, f.Action_ImgMgmtRefresh);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addStretch();
    for (QToolButton* button : {f.spdBtnImgGrant, f.spdBtnImgRevoke}) {
        button->setAutoRaise(false);
        button->setFixedSize(110, f.BitBtnImgRefresh->sizeHint().height());
        middle->addWidget(button);
    }
    middle->addSpacing(18);
    f.BitBtnImgRefresh->setFixedWidth(110);
    middle->addWidget(f.BitBtnImgRefresh);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    layout->addWidget(f.GroupBox2, 1);
}

// ---- Page "Web Browser" ------------------------------------------------------------------------

void BuildWebBrowser(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_WebBrowser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The address bar is kept, hidden: the course push still writes the address into it.
    f.CoolBar1 = Named(new QFrame, "CoolBar1");
    f.CoolBar1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* bar = new QHBoxLayout(f.CoolBar1);
    bar->setContentsMargins(6, 3, 6, 3);
    f.URLs = Named(new QComboBox, "URLs");
    f.URLs->setEditable(true);
    f.URLs->setToolTip(QStringLiteral("URL"));
    bar->addWidget(Caption(QStringLiteral("Address"), f.URLs));
    bar->addWidget(f.URLs, 1);
    f.CoolBar1->hide();
    layout->addWidget(f.CoolBar1);

    f.WebBrowser1 = Named(new QWebEngineView, "WebBrowser1");
    layout->addWidget(f.WebBrowser1, 1);
}

// ---- Page "Push Permission" --------------------------------------------------------------------

void BuildPushPermission(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_WhiteBoard);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    f.GroupBox9 = Named(new QGroupBox(QStringLiteral("Push Permission Management")), "GroupBox9");
    auto* row = new QHBoxLayout(f.GroupBox9);
    row->setContentsMargins(12, 8, 12, 10);
    row->setSpacing(12);
    f.ListBox_online = Named(new QListWidget, "ListBox_online");
    f.ListBox_Push = Named(new QListWidget, "ListBox_Push");
    row->addWidget(f.ListBox_online, 1);
    row->addWidget(f.ListBox_Push, 1);

    auto* side = Named(new QFrame, "Panel_PushSide");
    side->setFixedWidth(230);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(4, 0, 0, 0);
    column->setSpacing(8);
    auto* grantCaption = Caption(QStringLiteral("Grant/Revoke push permission to Student:"));
    grantCaption->setWordWrap(true);
    column->addWidget(grantCaption);
    f.SpeedButton1 = FlatButton("SpeedButton1", "grant");
    BindToAction(f.SpeedButton1, f.Action_Grant);
    f.SpeedButton4 = FlatButton("SpeedButton4", "revoke");
    BindToAction(f.SpeedButton4, f.Action_Revoke);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (QToolButton* button : {f.SpeedButton1, f.SpeedButton4}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    auto* note = Caption(QStringLiteral("Note: The left list is all the students. The right list "
                                        "is students who has push permission"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    f.cbxOnlyTeacher =
        Named(new QCheckBox(QStringLiteral("Only Push to Teacher")), "cbxOnlyTeacher");
    f.cbxDisablePrivate =
        Named(new QCheckBox(QStringLiteral("Disable Private Talking")), "cbxDisablePrivate");
    column->addWidget(f.cbxOnlyTeacher);
    column->addWidget(f.cbxDisablePrivate);
    column->addStretch();
    row->addWidget(side);
    layout->addWidget(f.GroupBox9, 1);

    f.BitBtn2 = GlyphButton("BitBtn2", "refresh");
    BindToAction(f.BitBtn2, f.Action_Refreshlist);
    f.BitBtn2->setMinimumWidth(110);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(f.BitBtn2);
    layout->addLayout(bottom);
}

// ---- Page "Meeting Information" ----------------------------------------------------------------

void BuildMeetingInfo(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_MeetingInfo);
    layout->setContentsMargins(8, 6, 8, 8);

    f.grbMeeting = Named(new QGroupBox(QStringLiteral("Meeting Information")), "grbMeeting");
    auto* grid = new QGridLayout(f.grbMeeting);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    auto memo = [](const char* name) {
        auto* box = Named(new QPlainTextEdit, name);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        return box;
    };
    f.memMPurpose = memo("memMPurpose");
    f.memMPurpose->setFixedHeight(72);
    f.memMAgenda = memo("memMAgenda");
    f.memMConclusion = memo("memMConclusion");

    f.dtsDate = Named(new QDateEdit(QDate::currentDate()), "dtsDate");
    f.dtsDate->setCalendarPopup(true);
    f.dtsDate->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    f.dtsDate->setMinimumWidth(150);

    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    grid->addWidget(Caption(QStringLiteral("Purpose:"), f.memMPurpose), 0, 0, top);
    grid->addWidget(f.memMPurpose, 0, 1);
    grid->addWidget(Caption(QStringLiteral("Date:"), f.dtsDate), 1, 0);
    grid->addWidget(f.dtsDate, 1, 1, Qt::AlignLeft);
    grid->addWidget(Caption(QStringLiteral("Agenda"), f.memMAgenda), 2, 0, top);
    grid->addWidget(f.memMAgenda, 2, 1);
    grid->addWidget(Caption(QStringLiteral("Conclusion"), f.memMConclusion), 3, 0, top);
    grid->addWidget(f.memMConclusion, 3, 1);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    f.BitBtn3 = GlyphButton("BitBtn3", "clear");
    BindToAction(f.BitBtn3, f.Action_MeetingInfoClear);
    f.BitBtn8 = GlyphButton("BitBtn8", "send");
    BindToAction(f.BitBtn8, f.Action_MeetingInfoSend);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QPushButton* button : {f.BitBtn3, f.BitBtn8}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 4, 0, 1, 2);
    layout->addWidget(f.grbMeeting);
}

// ---- Page "Skype" ------------------------------------------------------------------------------

void BuildMessengerPage(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_Skype);
    layout->setContentsMargins(0, 0, 0, 0);

    f.pnlSkype = Named(new QFrame, "pnlSkype");
    f.pnlSkype->setAutoFillBackground(true);
    QPalette palette = f.pnlSkype->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    f.pnlSkype->setPalette(palette);
    layout->addWidget(f.pnlSkype);

    auto* column = new QVBoxLayout(f.pnlSkype);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(10);

    constexpr int BannerHeight = 105;
    const QImage banner = RenderSvg(QStringLiteral(":/artwork/banner.svg"),
                                    QSize(BannerHeight * 560 / 105, BannerHeight));
    f.imgSkype = Named(new QLabel, "imgSkype");
    f.imgSkype->setPixmap(QPixmap::fromImage(banner));
    f.imgSkype->setAlignment(Qt::AlignCenter);
    f.imgSkype->setFixedHeight(BannerHeight);
    column->addWidget(f.imgSkype);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    f.gbxSkype = Named(new QGroupBox(QStringLiteral("Message Board")), "gbxSkype");
    f.gbxSkype->setPalette(palette); // its caption stands on the coloured panel
    auto* board = new QVBoxLayout(f.gbxSkype);
    board->setContentsMargins(8, 6, 8, 8);
    f.memo_message = Named(new QPlainTextEdit, "memo_message");
    QFont font = f.memo_message->font();
    font.setPixelSize(16);
    f.memo_message->setFont(font);
    f.memo_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.memo_message->setPlainText(QStringLiteral("Please sign in Skype first!"));
    board->addWidget(f.memo_message);
    row->addWidget(f.gbxSkype, 1);

    f.pnlSkypeBtn = Named(new QFrame, "pnlSkypeBtn");
    f.pnlSkypeBtn->setFixedWidth(173);
    auto* buttonColumn = new QVBoxLayout(f.pnlSkypeBtn);
    buttonColumn->setContentsMargins(0, 12, 0, 0);
    f.spdbtnCheck = Named(new QToolButton, "spdbtnCheck");
    f.spdbtnCheck->setIcon(ArtworkIcon(QStringLiteral("check_status"), 64));
    f.spdbtnCheck->setIconSize(QSize(64, 64));
    f.spdbtnCheck->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    f.spdbtnCheck->setFixedSize(153, 121);
    BindToAction(f.spdbtnCheck, f.Action_CheckStatus);
    buttonColumn->addWidget(f.spdbtnCheck, 0, Qt::AlignHCenter | Qt::AlignTop);
    buttonColumn->addStretch();
    row->addWidget(f.pnlSkypeBtn);
    column->addLayout(row, 1);
}

const char* const PageTabStyle = R"(
QTabWidget#PageControl_Main::pane {
    border: none;
    border-top: 1px solid palette(mid);
}
QTabWidget#PageControl_Main > QTabBar::tab {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 4px;
    padding: 3px 8px;
    margin: 2px 1px 3px 1px;
}
QTabWidget#PageControl_Main > QTabBar::tab:hover {
    background: #E7EEF8;
    border-color: #B8C7DD;
}
QTabWidget#PageControl_Main > QTabBar::tab:selected {
    background: #D2E0F3;
    border-color: #7F9CC6;
}
)";

} // namespace

void TForm_Main::CreateActions() {
    const struct {
        QAction* TForm_Main::*member;
        const char* name;
        const char* caption;
    } actions[] = {
        {&TForm_Main::Action_Push, "Action_Push", "Push"},
        {&TForm_Main::Action_Preview, "Action_Preview", "Preview"},
        {&TForm_Main::Action_Clear, "Action_Clear", "Clear"},
        {&TForm_Main::Action_ClearMsg, "Action_ClearMsg", "Clear"},
        {&TForm_Main::Action_SendMsg, "Action_SendMsg", "Send (Ctrl+X)"},
        {&TForm_Main::Action_ClearDrawing, "Action_ClearDrawing", "Clear"},
        {&TForm_Main::Action_SendDrawing, "Action_SendDrawing", "Send"},
        {&TForm_Main::Action_Drawingback, "Action_Drawingback", "Back"},
        {&TForm_Main::Action_Grant, "Action_Grant", "Grant"},
        {&TForm_Main::Action_Revoke, "Action_Revoke", "Revoke"},
        {&TForm_Main::Action_Record, "Action_Record", "Save"},
        {&TForm_Main::Action_Refreshlist, "Action_Refreshlist", "Refresh"},
        {&TForm_Main::Action_MeetingInfoClear, "Action_MeetingInfoClear", "Clear"},
        {&TForm_Main::Action_MeetingInfoSend, "Action_MeetingInfoSend", "Send"},
        {&TForm_Main::Action_CheckStatus, "Action_CheckStatus", "Check Status"},
        {&TForm_Main::Action_ImgMgmtGrant, "Action_ImgMgmtGrant", "Grant"},
        {&TForm_Main::Action_ImgMgmtRevoke, "Action_ImgMgmtRevoke", "Revoke"},
        {&TForm_Main::Action_ImgMgmtRefresh, "Action_ImgMgmtRefresh", "Refresh"},
    };
    for (const auto& entry : actions) {
        auto* action = new QAction(QLatin1String(entry.caption), this);
        action->setObjectName(QLatin1String(entry.name));
        // Added to the window so that shortcuts work whichever page is showing.
        addAction(action);
        this->*entry.member = action;
    }
    Action_SendMsg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action_SendMsg->setShortcutContext(Qt::WindowShortcut);
}

void TForm_Main::CreateControls() {
    setObjectName(QStringLiteral("Form_Main"));

    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(500);
    Timer2 = Named(new QTimer(this), "Timer2");
    Timer2->setInterval(500);
    ImageList = Named(CreateFaceImageList(32, this), "ImageList");
    ImageList_Large = Named(CreateFaceImageList(64, this), "ImageList_Large");
    SaveDialog = {QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|"
                                 "Plain Text (*.txt)|*.txt"),
                  QStringLiteral("rtf")};
    OpenImageDialog = {QStringLiteral("JPEG Files|*.jpg|24 bits Bitmap Files|*.bmp"),
                       QStringLiteral("jpg")};

    StatusBar = new TStatusBar(this);
    setStatusBar(StatusBar);

    Panel_Classroom = Named(new QFrame(this), "Panel_Classroom");
    Panel_Classroom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Classroom->setLineWidth(1);
    setCentralWidget(Panel_Classroom);
    auto* central = new QVBoxLayout(Panel_Classroom);
    central->setContentsMargins(2, 2, 2, 2);

    PageControl_Main = Named(new QTabWidget, "PageControl_Main");
    PageControl_Main->setStyleSheet(QLatin1String(PageTabStyle));
    PageControl_Main->tabBar()->setDrawBase(false);
    PageControl_Main->tabBar()->setExpanding(false);
    PageControl_Main->tabBar()->setElideMode(Qt::ElideNone);
    PageControl_Main->setUsesScrollButtons(false);
    central->addWidget(PageControl_Main);

    ts_ChatingRoom = AddPage(PageControl_Main, "ts_ChatingRoom", QStringLiteral("Chatting Room"));
    ts_Classroom = AddPage(PageControl_Main, "ts_Classroom", QStringLiteral("Classroom"));
    ts_image = AddPage(PageControl_Main, "ts_image", QStringLiteral("Manage Face Image"));
    ts_WebBrowser = AddPage(PageControl_Main, "ts_WebBrowser", QStringLiteral("Web Browser"));
    ts_WhiteBoard = AddPage(PageControl_Main, "ts_WhiteBoard", QStringLiteral("Push Permission"));
    ts_MeetingInfo =
        AddPage(PageControl_Main, "ts_MeetingInfo", QStringLiteral("Meeting Information"));
    ts_Skype = AddPage(PageControl_Main, "ts_Skype", QStringLiteral("Skype"));

    BuildChattingRoom(*this);
    BuildClassroom(*this);
    BuildFaceImages(*this);
    BuildWebBrowser(*this);
    BuildPushPermission(*this);
    BuildMeetingInfo(*this);
    BuildMessengerPage(*this);

    PageControl_Main->setCurrentIndex(2); // "Manage Face Image" comes up first
    setFixedSize(ClientWidth, ClientHeight);
}
