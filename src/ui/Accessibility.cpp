// Keyboard and screen-reader use of the main window: names for the controls that show no
// caption of their own, a tab order that follows the pages' reading order, Ctrl+1..Ctrl+7 for
// the pages, and the seat map's keyboard focus.

#include "chat/ChatPanel.h"
#include "classroom/ClassroomPage.h"
#include "classroom/ImagePermissionPanel.h"
#include "classroom/PushPermissionPage.h"
#include "classroom/SeatFocus.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatText.h"
#include "course/BrowserPage.h"
#include "course/CoursePanel.h"
#include "course/LazyBrowser.h"
#include "course/MeetingPage.h"
#include "faceimages/FaceImagePage.h"
#include "skype/MessengerPage.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"
#include "whiteboard/WhiteboardPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <map>

namespace {

// The browser engine builds the tree a screen reader reads of a page (the lesson report, the
// course pages) only when told so before it starts: without it the page is an empty document.
// Told so, it builds the tree once a screen reader makes accessibility active, and not before.
// A setting made outside the program is left alone.
void ExposeWebPagesToScreenReaders() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

} // namespace

void TForm_Main::SetUpKeyboardAccess() {
    // Controls without a caption or a label of their own.
    const std::pair<QWidget*, const char*> names[] = {
        {Ui.Chat->Memo_msg, QT_TR_NOOP("Transcript")},
        {Ui.Chat->Memo_SendMsg, QT_TR_NOOP("Message")},
        {Ui.Whiteboard->Image, QT_TR_NOOP("Whiteboard")},
        {Ui.Whiteboard->PenSize, QT_TR_NOOP("Pen width")},
        {Ui.Whiteboard->PenWidth, QT_TR_NOOP("Pen width")},
        {Ui.Classroom->imgClassroom, QT_TR_NOOP("Seat map")},
        {Ui.ImagePermissions->ListBox_img_online, QT_TR_NOOP("All students")},
        {Ui.ImagePermissions->ListBox_img_grant,
         QT_TR_NOOP("Students with image management permission")},
        {Ui.PushPermissions->ListBox_online, QT_TR_NOOP("Students online")},
        {Ui.PushPermissions->ListBox_Push, QT_TR_NOOP("Students with push permission")},
        {Ui.Meeting->memMPurpose, QT_TR_NOOP("Purpose")},
        {Ui.Meeting->memMAgenda, QT_TR_NOOP("Agenda")},
        {Ui.Meeting->memMConclusion, QT_TR_NOOP("Conclusion")},
        {Ui.Meeting->dtsDate, QT_TR_NOOP("Date")},
        {Ui.Messenger->memo_message, QT_TR_NOOP("Message Board")},
        {Ui.Browser->WebBrowser1, QT_TR_NOOP("Web Browser")},
        {Ui.Browser->URLs, QT_TR_NOOP("URL")},
        {Ui.FaceImages->edtHappy, QT_TR_NOOP("Happy picture file")},
        {Ui.FaceImages->edtSad, QT_TR_NOOP("Sad picture file")},
        {Ui.FaceImages->edtWinking, QT_TR_NOOP("Winking picture file")},
        {Ui.FaceImages->edtCrying, QT_TR_NOOP("Crying picture file")},
        {Ui.FaceImages->BitBtn9, QT_TR_NOOP("Browse for the happy picture")},
        {Ui.FaceImages->BitBtn10, QT_TR_NOOP("Browse for the sad picture")},
        {Ui.FaceImages->BitBtn11, QT_TR_NOOP("Browse for the winking picture")},
        {Ui.FaceImages->BitBtn12, QT_TR_NOOP("Browse for the crying picture")},
        {Ui.Course->BitBtn1, QT_TR_NOOP("Preview main page")},
        {Ui.Course->Preview_Audio, QT_TR_NOOP("Preview audio")},
        {Ui.Course->Preview_Video, QT_TR_NOOP("Preview video")},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(tr(name));
    // The status panels keep one name each while their texts change.
    StatusBar->SetPanelName(EventPanel, tr("Last event"));
    StatusBar->SetPanelName(PointerPanel, tr("Pointer position"));
    ExposeWebPagesToScreenReaders();
    // A control with a label is called what its label says ("TO:" names the target list, whose
    // own text would be the target chosen).
    for (QLabel* label : findChildren<QLabel*>())
        if (QWidget* buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty()) {
            QString text = label->text().remove(QLatin1Char('&')).trimmed();
            // The colon as the teacher's language writes it: Chinese has a wide one.
            if (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
                text.chop(1);
            buddy->setAccessibleName(text.trimmed());
        }
    // Buttons that show only a glyph are named by their hint.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->text().isEmpty() && button->accessibleName().isEmpty())
            button->setAccessibleName(button->toolTip());

    // The compose box and the transcript pass Tab on instead of taking it as text.
    Ui.Chat->Memo_SendMsg->setTabChangesFocus(true);
    Ui.Chat->Memo_msg->setTabChangesFocus(true);
    for (QPlainTextEdit* memo : {Ui.Meeting->memMPurpose, Ui.Meeting->memMAgenda,
                                 Ui.Meeting->memMConclusion, Ui.Messenger->memo_message})
        memo->setTabChangesFocus(true);

    // Chatting Room: course addresses, then the messages, then the whiteboard's buttons and
    // tools, as they read. (Drawing itself needs the mouse.)
    const QList<QWidget*> chatOrder = {Ui.Course->Edit_Main,
                                       Ui.Course->BitBtn1,
                                       Ui.Course->Edit_Audio,
                                       Ui.Course->Preview_Audio,
                                       Ui.Course->Edit_Video,
                                       Ui.Course->Preview_Video,
                                       Ui.Course->BitBtn_CourseClear,
                                       Ui.Course->BitBtn_CoursePush,
                                       Ui.Chat->Memo_msg,
                                       Ui.Chat->ComboBox_Online,
                                       Ui.Chat->ColorBox,
                                       Ui.Chat->chb_Audio,
                                       Ui.Chat->Memo_SendMsg,
                                       Ui.Chat->SpeedButton2,
                                       Ui.Chat->SpeedButton3,
                                       Ui.Chat->SpeedButton5,
                                       Ui.Whiteboard->BitBtn6,
                                       Ui.Whiteboard->BitBtn5,
                                       Ui.Whiteboard->BitBtn7,
                                       Ui.Whiteboard->LineButton,
                                       Ui.Whiteboard->EllipseButton,
                                       Ui.Whiteboard->RectangleButton,
                                       Ui.Whiteboard->RoundRectButton,
                                       Ui.Whiteboard->SpeedButton6,
                                       Ui.Whiteboard->SolidPen,
                                       Ui.Whiteboard->DotPen,
                                       Ui.Whiteboard->PenWidth,
                                       Ui.Whiteboard->PenColor,
                                       Ui.Whiteboard->SolidBrush,
                                       Ui.Whiteboard->ClearBrush,
                                       Ui.Whiteboard->DiagCrossBrush,
                                       Ui.Whiteboard->BrushColor};
    for (qsizetype i = 0; i + 1 < chatOrder.size(); ++i)
        setTabOrder(chatOrder[i], chatOrder[i + 1]);

    // The map takes the keyboard: arrows move its focus ring, the menu key opens its menu.
    Ui.Classroom->imgClassroom->setFocusPolicy(Qt::StrongFocus);
    Ui.Classroom->ScrollBox_Class->setFocusPolicy(
        Qt::NoFocus); // the map scrolls along with its focus

    // Ctrl+1 .. Ctrl+7 show the pages in their order, whichever has the focus.
    for (int page = 0; page < PageControl_Main->count(); ++page) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("Action_ShowPage%1").arg(page + 1));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, page] { PageControl_Main->setCurrentIndex(page); });
        PageControl_Main->setTabToolTip(
            page,
            QStringLiteral("%1 (%2)").arg(PageControl_Main->tabText(page),
                                          action->shortcut().toString(QKeySequence::NativeText)));
    }
}
