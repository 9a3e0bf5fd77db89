// The main window's frame: the pages, with each feature's panels on them, and the status bar.
// Each panel builds and names its own controls and actions; the window offers every panel's
// actions, so their shortcuts work whichever page shows.

#include "ui/TForm_Main.h"

#include "chat/ChatColors.h"
#include "chat/ChatPanel.h"
#include "classroom/ClassroomPage.h"
#include "classroom/ImagePermissionPanel.h"
#include "classroom/PushPermissionPage.h"
#include "course/BrowserPage.h"
#include "course/CoursePanel.h"
#include "course/MeetingPage.h"
#include "faceimages/FaceImagePage.h"
#include "questions/QuestionsPanel.h"
#include "report/ReportBar.h"
#include "report/TallyStrip.h"
#include "skype/MessengerPage.h"
#include "whiteboard/WhiteboardPanel.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "widgets/StatusBar.h"
#include "widgets/WidgetStyles.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

using namespace LayoutKit;

constexpr int ClientWidth = 792;
constexpr int ClientHeight = 560;
constexpr int WhiteboardGroupWidth = 355;
constexpr int CourseGroupHeight = 134;

QWidget* AddPage(QTabWidget* pages, QWidget* page, const QString& caption) {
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
    f.Splitter_Main->addWidget(f.Ui.Course = new CoursePanel);

    f.Splitter_minor = Named(new QSplitter(Qt::Horizontal), "Splitter_minor");
    f.Splitter_minor->setChildrenCollapsible(false);
    f.Splitter_minor->addWidget(f.Ui.Chat = new ChatPanel);
    f.Splitter_minor->addWidget(f.Ui.Whiteboard = new WhiteboardPanel);
    // The board offers the colours the chat offers, under the same names.
    std::vector<BoardColour> colours;
    for (const NamedWireColor& colour : ChatColors())
        colours.push_back({QCoreApplication::translate("ChatColors", colour.name), colour.wire});
    f.Ui.Whiteboard->OfferColours(colours);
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

void TForm_Main::CreateFrame() {
    StatusBar = new StatusLine(this);
    setStatusBar(StatusBar);

    Panel_Classroom = Named(new QFrame(this), "Panel_Classroom");
    Panel_Classroom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Classroom->setLineWidth(1);
    setCentralWidget(Panel_Classroom);
    auto* central = new QVBoxLayout(Panel_Classroom);
    central->setContentsMargins(2, 2, 2, 2);
    // The starting size; the window can be resized and maximised, and FormShow fits it to the
    // screen it opens on.
    resize(ClientWidth, ClientHeight);
}

void TForm_Main::CreatePages() {
    PageControl_Main = Named(new QTabWidget, "PageControl_Main");
    ApplyPageTabStyle(PageControl_Main);
    PageControl_Main->tabBar()->setDrawBase(false);
    PageControl_Main->tabBar()->setExpanding(false);
    PageControl_Main->tabBar()->setElideMode(Qt::ElideNone);
    PageControl_Main->setUsesScrollButtons(false);
    // The window may be smaller than the pages need (a small screen, large fonts): the pages
    // then scroll, so no control is ever out of reach. Larger, the pages take the room.
    PageScroller = Named(new QScrollArea, "PageScroller");
    PageScroller->setFrameShape(QFrame::NoFrame);
    PageScroller->setWidgetResizable(true);
    PageScroller->setWidget(PageControl_Main);

    ts_ChatingRoom =
        AddPage(PageControl_Main, Named(new QWidget, "ts_ChatingRoom"), tr("Chatting Room"));
    BuildChattingRoom(*this);
    ts_Classroom = AddPage(PageControl_Main, Ui.Classroom = new ClassroomPage, tr("Classroom"));
    const IconList& faces = *Ui.Classroom->ImageList;
    Ui.Tally = new TallyStrip(faces, Ui.Classroom->Panel_Class);
    // Under the seat map, in the panel's own column: the map scrolls above it, so no seat and
    // no focus ring is ever under the strip.
    qobject_cast<QBoxLayout*>(Ui.Classroom->Panel_Class->layout())->addWidget(Ui.Tally);
    Ui.ImagePermissions = new ImagePermissionPanel;
    ts_image =
        AddPage(PageControl_Main, Ui.FaceImages = new FaceImagePage(faces, Ui.ImagePermissions),
                tr("Manage Face Image"));
    ts_WebBrowser = AddPage(PageControl_Main, Ui.Browser = new BrowserPage, tr("Web Browser"));
    Ui.Browser->AddBarAbove(Ui.Report = new ReportBar);
    ts_WhiteBoard = AddPage(PageControl_Main, Ui.PushPermissions = new PushPermissionPage,
                            tr("Push Permission"));
    ts_MeetingInfo =
        AddPage(PageControl_Main, Ui.Meeting = new MeetingPage, tr("Meeting Information"));
    ts_Skype = AddPage(PageControl_Main, Ui.Messenger = new MessengerPage, tr("Skype"));
    // The waiting students: a panel over the right edge of whichever page shows, opened from
    // a button at the right end of the status line, so neither the pages nor the window change
    // their size (the tab row has no room to spare).
    Ui.Questions = new QuestionsPanel(PageControl_Main);
    StatusBar->addPermanentWidget(Ui.Questions->Button_Questions);

    // Added to the window so that shortcuts work whichever page is showing.
    for (const QList<QAction*>& actions :
         {Ui.Course->WindowActions(), Ui.Chat->WindowActions(), Ui.Whiteboard->WindowActions(),
          Ui.PushPermissions->WindowActions(), Ui.Meeting->WindowActions(),
          Ui.Messenger->WindowActions(), Ui.Report->WindowActions(),
          Ui.ImagePermissions->WindowActions(), Ui.Questions->WindowActions()})
        addActions(actions);

    PageControl_Main->setCurrentIndex(2); // "Manage Face Image" comes up first
    // Into the frame whole, and shown at once: a frame already shown (the login first) would
    // otherwise show the pages only on a later turn of the event loop.
    Panel_Classroom->layout()->addWidget(PageScroller);
    PageScroller->show();
}
