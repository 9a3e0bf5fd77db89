// The main window's pages, controls and actions. Each feature's controller connects its own
// controls to its handlers (TForm_Main::CreateFeatures makes the controllers); this file only
// builds and names things, so every control can be found by its name.

#include "ui/TForm_Main.h"

#include "report/LessonReportControls.h"
#include "report/TallyControls.h"

#include "widgets/LayoutKit.h"

#include "faceimages/FaceStore.h"
#include "whiteboard/BoardImage.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/ImageList.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"
#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QBoxLayout>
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

using namespace LayoutKit;

constexpr int ClientWidth = 792;
constexpr int ClientHeight = 560;
constexpr int WhiteboardGroupWidth = 355;
constexpr int CourseGroupHeight = 134;

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
    auto* page = Named(new QWidget, name);
    pages->addTab(page, caption);
    return page;
}

void BuildChattingRoom(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_ChatingRoom);
    layout->setContentsMargins(4, 4, 4, 4);

    f.Splitter_Main =
        Named(new FlatSplitter(Qt::Vertical, QColor(0xB8, 0xF4, 0xF4)), "Splitter_Main");
    f.Splitter_Main->setHandleWidth(2);
    f.Splitter_Main->setChildrenCollapsible(false);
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

} // namespace

void TForm_Main::CreateActions() {
    const struct {
        QAction* TForm_Main::*member;
        const char* name;
        const char* caption;
    } actions[] = {
        {&TForm_Main::Action_Push, "Action_Push", QT_TR_NOOP("Push")},
        {&TForm_Main::Action_Preview, "Action_Preview", QT_TR_NOOP("Preview")},
        {&TForm_Main::Action_Clear, "Action_Clear", QT_TR_NOOP("Clear")},
        {&TForm_Main::Action_ClearMsg, "Action_ClearMsg", QT_TR_NOOP("Clear")},
        {&TForm_Main::Action_SendMsg, "Action_SendMsg", QT_TR_NOOP("Send (Ctrl+X)")},
        {&TForm_Main::Action_ClearDrawing, "Action_ClearDrawing", QT_TR_NOOP("Clear")},
        {&TForm_Main::Action_SendDrawing, "Action_SendDrawing", QT_TR_NOOP("Send")},
        {&TForm_Main::Action_Drawingback, "Action_Drawingback", QT_TR_NOOP("Back")},
        {&TForm_Main::Action_Grant, "Action_Grant", QT_TR_NOOP("Grant")},
        {&TForm_Main::Action_Revoke, "Action_Revoke", QT_TR_NOOP("Revoke")},
        {&TForm_Main::Action_Record, "Action_Record", QT_TR_NOOP("Save")},
        {&TForm_Main::Action_Refreshlist, "Action_Refreshlist", QT_TR_NOOP("Refresh")},
        {&TForm_Main::Action_MeetingInfoClear, "Action_MeetingInfoClear", QT_TR_NOOP("Clear")},
        {&TForm_Main::Action_MeetingInfoSend, "Action_MeetingInfoSend", QT_TR_NOOP("Send")},
        {&TForm_Main::Action_CheckStatus, "Action_CheckStatus", QT_TR_NOOP("Check Status")},
        {&TForm_Main::Action_LessonReport, "Action_LessonReport", QT_TR_NOOP("Lesson Report...")},
        {&TForm_Main::Action_SaveReportPdf, "Action_SaveReportPdf", QT_TR_NOOP("Save as PDF...")},
        {&TForm_Main::Action_SaveReportPage, "Action_SaveReportPage",
         QT_TR_NOOP("Save as Web Page...")},
        {&TForm_Main::Action_ImgMgmtGrant, "Action_ImgMgmtGrant", QT_TR_NOOP("Grant")},
        {&TForm_Main::Action_ImgMgmtRevoke, "Action_ImgMgmtRevoke", QT_TR_NOOP("Revoke")},
        {&TForm_Main::Action_ImgMgmtRefresh, "Action_ImgMgmtRefresh", QT_TR_NOOP("Refresh")},
    };
    for (const auto& entry : actions) {
        auto* action = new QAction(tr(entry.caption), this);
        action->setObjectName(QLatin1String(entry.name));
        // Added to the window so that shortcuts work whichever page is showing.
        addAction(action);
        this->*entry.member = action;
    }
    Action_SendMsg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action_SendMsg->setShortcutContext(Qt::WindowShortcut);
    Action_LessonReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Action_LessonReport->setShortcutContext(Qt::WindowShortcut);
}

void TForm_Main::CreateControls() {
    setObjectName(QStringLiteral("Form_Main"));

    ImageList = Named(CreateFaceImageList(FaceSize::Small, this), "ImageList");
    ImageList_Large = Named(CreateFaceImageList(FaceSize::Large, this), "ImageList_Large");
    // Only the descriptions are translated: the patterns are what the dialog matches.
    SaveDialog = {tr("Rich Text Format (*.rtf)") + QStringLiteral("|*.rtf|") +
                      tr("Web Page (*.html)") + QStringLiteral("|*.html|") +
                      tr("Plain Text (*.txt)") + QStringLiteral("|*.txt"),
                  QStringLiteral("rtf")};
    OpenImageDialog = {tr("JPEG Files") + QStringLiteral("|*.jpg|") + tr("24 bits Bitmap Files") +
                           QStringLiteral("|*.bmp"),
                       QStringLiteral("jpg")};

    StatusBar = new StatusLine(this);
    setStatusBar(StatusBar);

    Panel_Classroom = Named(new QFrame(this), "Panel_Classroom");
    Panel_Classroom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Classroom->setLineWidth(1);
    setCentralWidget(Panel_Classroom);
    auto* central = new QVBoxLayout(Panel_Classroom);
    central->setContentsMargins(2, 2, 2, 2);

    PageControl_Main = Named(new QTabWidget, "PageControl_Main");
    ApplyPageTabStyle(PageControl_Main);
    PageControl_Main->tabBar()->setDrawBase(false);
    PageControl_Main->tabBar()->setExpanding(false);
    PageControl_Main->tabBar()->setElideMode(Qt::ElideNone);
    PageControl_Main->setUsesScrollButtons(false);
    central->addWidget(PageControl_Main);

    ts_ChatingRoom = AddPage(PageControl_Main, "ts_ChatingRoom", tr("Chatting Room"));
    ts_Classroom = AddPage(PageControl_Main, "ts_Classroom", tr("Classroom"));
    ts_image = AddPage(PageControl_Main, "ts_image", tr("Manage Face Image"));
    ts_WebBrowser = AddPage(PageControl_Main, "ts_WebBrowser", tr("Web Browser"));
    ts_WhiteBoard = AddPage(PageControl_Main, "ts_WhiteBoard", tr("Push Permission"));
    ts_MeetingInfo = AddPage(PageControl_Main, "ts_MeetingInfo", tr("Meeting Information"));
    ts_Skype = AddPage(PageControl_Main, "ts_Skype", tr("Skype"));

    BuildChattingRoom(*this);
    BuildClassroom(*this, ts_Classroom);
    BuildTallyStrip(*this, Panel_Class, *ImageList);
    BuildFaceImages(*this, ts_image, *ImageList, BuildImagePermissionGroup(*this));
    BuildWebBrowser(*this, ts_WebBrowser);
    qobject_cast<QBoxLayout*>(ts_WebBrowser->layout())->insertWidget(0, BuildReportBar(*this));
    BuildPushPermission(*this, ts_WhiteBoard);
    BuildMeetingInfo(*this, ts_MeetingInfo);
    BuildMessengerPage(*this, ts_Skype);

    PageControl_Main->setCurrentIndex(2); // "Manage Face Image" comes up first
    setFixedSize(ClientWidth, ClientHeight);
}
