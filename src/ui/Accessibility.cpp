// Keyboard and screen-reader use of the main window: names for the controls that show no
// caption of their own, a tab order that follows the pages' reading order, Ctrl+1..Ctrl+7 for
// the pages, and the seat map's keyboard focus.

#include "classroom/SeatFocus.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatText.h"
#include "course/LazyBrowser.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"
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
        {Memo_msg, QT_TR_NOOP("Transcript")},
        {Memo_SendMsg, QT_TR_NOOP("Message")},
        {Image, QT_TR_NOOP("Whiteboard")},
        {PenSize, QT_TR_NOOP("Pen width")},
        {PenWidth, QT_TR_NOOP("Pen width")},
        {imgClassroom, QT_TR_NOOP("Seat map")},
        {ListBox_img_online, QT_TR_NOOP("All students")},
        {ListBox_img_grant, QT_TR_NOOP("Students with image management permission")},
        {ListBox_online, QT_TR_NOOP("Students online")},
        {ListBox_Push, QT_TR_NOOP("Students with push permission")},
        {memMPurpose, QT_TR_NOOP("Purpose")},
        {memMAgenda, QT_TR_NOOP("Agenda")},
        {memMConclusion, QT_TR_NOOP("Conclusion")},
        {dtsDate, QT_TR_NOOP("Date")},
        {memo_message, QT_TR_NOOP("Message Board")},
        {WebBrowser1, QT_TR_NOOP("Web Browser")},
        {URLs, QT_TR_NOOP("URL")},
        {edtHappy, QT_TR_NOOP("Happy picture file")},
        {edtSad, QT_TR_NOOP("Sad picture file")},
        {edtWinking, QT_TR_NOOP("Winking picture file")},
        {edtCrying, QT_TR_NOOP("Crying picture file")},
        {BitBtn9, QT_TR_NOOP("Browse for the happy picture")},
        {BitBtn10, QT_TR_NOOP("Browse for the sad picture")},
        {BitBtn11, QT_TR_NOOP("Browse for the winking picture")},
        {BitBtn12, QT_TR_NOOP("Browse for the crying picture")},
        {BitBtn1, QT_TR_NOOP("Preview main page")},
        {Preview_Audio, QT_TR_NOOP("Preview audio")},
        {Preview_Video, QT_TR_NOOP("Preview video")},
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
    Memo_SendMsg->setTabChangesFocus(true);
    Memo_msg->setTabChangesFocus(true);
    for (QPlainTextEdit* memo : {memMPurpose, memMAgenda, memMConclusion, memo_message})
        memo->setTabChangesFocus(true);

    // Chatting Room: course addresses, then the messages, then the whiteboard's buttons and
    // tools, as they read. (Drawing itself needs the mouse.)
    const QList<QWidget*> chatOrder = {Edit_Main,
                                       BitBtn1,
                                       Edit_Audio,
                                       Preview_Audio,
                                       Edit_Video,
                                       Preview_Video,
                                       BitBtn_CourseClear,
                                       BitBtn_CoursePush,
                                       Memo_msg,
                                       ComboBox_Online,
                                       ColorBox,
                                       chb_Audio,
                                       Memo_SendMsg,
                                       SpeedButton2,
                                       SpeedButton3,
                                       SpeedButton5,
                                       BitBtn6,
                                       BitBtn5,
                                       BitBtn7,
                                       LineButton,
                                       EllipseButton,
                                       RectangleButton,
                                       RoundRectButton,
                                       SpeedButton6,
                                       SolidPen,
                                       DotPen,
                                       PenWidth,
                                       PenColor,
                                       SolidBrush,
                                       ClearBrush,
                                       DiagCrossBrush,
                                       BrushColor};
    for (qsizetype i = 0; i + 1 < chatOrder.size(); ++i)
        setTabOrder(chatOrder[i], chatOrder[i + 1]);

    // The map takes the keyboard: arrows move its focus ring, the menu key opens its menu.
    imgClassroom->setFocusPolicy(Qt::StrongFocus);
    ScrollBox_Class->setFocusPolicy(Qt::NoFocus); // the map scrolls along with its focus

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
