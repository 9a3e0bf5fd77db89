// The main window's controls, actions and geometry at its starting size, as the feature code
// and the seat map rely on them. The window is never shown (showing it starts the login); each page
// is laid out by making it current and rendering the hidden window.

#include "FormFixture.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"
#include "widgets/ImageList.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainLayout : public FormTest {
protected:
    // The feature controllers connect their handlers to the actions as the window is made; the
    // tests only watch the actions, so the real handlers (which open files, talk to servers) are
    // taken off first.
    static void Detach(QAction* action) {
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    }
};

// The login and course dialogs are windows of their own whose controls reuse names of the
// main window's (BitBtn1, BitBtn2); they are not part of the main window's namespace.
bool InsideDialog(const QObject* object) {
    for (; object; object = object->parent())
        if (qobject_cast<const QDialog*>(object))
            return true;
    return false;
}

TEST_F(MainLayout, TheSendActionSaysCtrlXButAnswersCtrlS) {
    // The caption and the shortcut disagree, and teachers know it so: both stay as they are.
    EXPECT_EQ(form->Ui.Chat->Action_SendMsg->text(), "Send (Ctrl+X)");
    EXPECT_EQ(form->Ui.Chat->Action_SendMsg->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // On the window itself, so the shortcut works whichever page is showing.
    EXPECT_EQ(form->Ui.Chat->Action_SendMsg->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(form->actions().contains(form->Ui.Chat->Action_SendMsg));
}

TEST_F(MainLayout, BoundButtonsRunTheirActionAndFollowItsState) {
    const struct {
        QAbstractButton* button;
        QAction* action;
        const char* caption;
    } bindings[] = {
        {form->Ui.Course->BitBtn_CourseClear, form->Ui.Course->Action_Clear, "Clear"},
        {form->Ui.Course->BitBtn_CoursePush, form->Ui.Course->Action_Push, "Push"},
        {form->Ui.Chat->SpeedButton2, form->Ui.Chat->Action_ClearMsg, "Clear"},
        {form->Ui.Chat->SpeedButton3, form->Ui.Chat->Action_SendMsg, "Send (Ctrl+S)"},
        {form->Ui.Chat->SpeedButton5, form->Ui.Chat->Action_Record, "Save"},
        {form->Ui.Whiteboard->BitBtn6, form->Ui.Whiteboard->Action_SendDrawing, "Send"},
        {form->Ui.Whiteboard->BitBtn5, form->Ui.Whiteboard->Action_ClearDrawing, "Clear"},
        {form->Ui.Whiteboard->BitBtn7, form->Ui.Whiteboard->Action_Drawingback, "Back"},
        {form->Ui.ImagePermissions->spdBtnImgGrant, form->Ui.ImagePermissions->Action_ImgMgmtGrant,
         "Grant"},
        {form->Ui.ImagePermissions->spdBtnImgRevoke,
         form->Ui.ImagePermissions->Action_ImgMgmtRevoke, "Revoke"},
        {form->Ui.ImagePermissions->BitBtnImgRefresh,
         form->Ui.ImagePermissions->Action_ImgMgmtRefresh, "Refresh"},
        {form->Ui.PushPermissions->SpeedButton1, form->Ui.PushPermissions->Action_Grant, "Grant"},
        {form->Ui.PushPermissions->SpeedButton4, form->Ui.PushPermissions->Action_Revoke, "Revoke"},
        {form->Ui.PushPermissions->BitBtn2, form->Ui.PushPermissions->Action_Refreshlist,
         "Refresh"},
        {form->Ui.Meeting->BitBtn3, form->Ui.Meeting->Action_MeetingInfoClear, "Clear"},
        {form->Ui.Meeting->BitBtn8, form->Ui.Meeting->Action_MeetingInfoSend, "Send"},
        {form->Ui.Messenger->spdbtnCheck, form->Ui.Messenger->Action_CheckStatus, "Check Status"},
    };
    for (const auto& b : bindings) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->text(), QLatin1String(b.caption));
        Detach(b.action);
        int runs = 0;
        QObject::connect(b.action, &QAction::triggered, [&runs] { ++runs; });
        b.button->click();
        EXPECT_EQ(runs, 1);
        b.action->setEnabled(false);
        EXPECT_FALSE(b.button->isEnabled());
        b.action->setEnabled(true);
        EXPECT_TRUE(b.button->isEnabled());
    }
}

TEST_F(MainLayout, PreviewButtonsTellTheActionWhichBox) {
    Detach(form->Ui.Course->Action_Preview);
    QList<int> boxes;
    QObject::connect(form->Ui.Course->Action_Preview, &QAction::triggered,
                     [this, &boxes] { boxes << form->Ui.Course->Action_Preview->data().toInt(); });
    form->Ui.Course->Preview_Video->click();
    form->Ui.Course->BitBtn1->click();
    form->Ui.Course->Preview_Audio->click();
    EXPECT_EQ(boxes, (QList<int>{3, 1, 2}));
    EXPECT_EQ(form->Ui.Course->BitBtn1->text(), QStringLiteral("Preview"));
}

TEST_F(MainLayout, ExclusiveGroupsStartWithTheirFirstChoiceDown) {
    EXPECT_EQ(form->Ui.Whiteboard->DrawToolGroup->checkedButton(), form->Ui.Whiteboard->LineButton);
    EXPECT_EQ(form->Ui.Whiteboard->PenStyleGroup->checkedButton(), form->Ui.Whiteboard->SolidPen);
    EXPECT_EQ(form->Ui.Whiteboard->BrushStyleGroup->checkedButton(),
              form->Ui.Whiteboard->SolidBrush);
    EXPECT_EQ(form->Ui.Classroom->ExpressionGroup->checkedButton(),
              form->Ui.Classroom->changeStatus);
    form->Ui.Whiteboard->DotPen->click();
    EXPECT_FALSE(form->Ui.Whiteboard->SolidPen->isChecked());

    const QList<QAbstractButton*> faces = form->Ui.Classroom->ExpressionGroup->buttons();
    ASSERT_EQ(faces.size(), 6);
    for (QAbstractButton* face : faces) {
        const int tag = face->property("tag").toInt();
        EXPECT_EQ(form->Ui.Classroom->ExpressionGroup->id(face), tag);
        EXPECT_GE(tag, 1);
        EXPECT_LE(tag, 6);
    }
    EXPECT_EQ(form->Ui.Classroom->SpeedButton10->toolTip(), QStringLiteral("Yes"));
}

TEST_F(MainLayout, StartingState) {
    EXPECT_EQ(form->PageControl_Main->currentIndex(), 2);
    EXPECT_EQ(form->PageControl_Main->tabText(6), QStringLiteral("Skype"));
    EXPECT_TRUE(form->Ui.Course->Edit_Main->text().startsWith(QStringLiteral("http://")));
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->count(), 1);
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(form->Ui.Messenger->memo_message->toPlainText(),
              QStringLiteral("Please sign in Skype first!"));
    ASSERT_NE(form->Ui.Whiteboard->PenSize, nullptr);
    EXPECT_EQ(form->Ui.Whiteboard->PenSize->parent(), form->Ui.Whiteboard->PenWidth);
    EXPECT_EQ(form->Ui.Whiteboard->PenSize->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->Session->Timer2->isActive());
    EXPECT_EQ(form->Ui.Classroom->ImageList->Width(), 32);
    EXPECT_EQ(form->Ui.Classroom->ImageList_Large->Width(), 64);

    // Controls are looked up by name, so no two may share one.
    QSet<QString> names;
    for (QObject* child : form->findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || InsideDialog(child))
            continue;
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

// Every control, component and action of the layout is found under its fixed name in the
// running window, whichever panel builds it.
TEST_F(MainLayout, EveryFixedNameIsFoundInTheWindow) {
    static const char* const FixedNames[] = {
        // The frame and its pages
        "PageControl_Main", "Panel_Classroom", "StatusBar", "ts_ChatingRoom", "ts_Classroom",
        "ts_image", "ts_WebBrowser", "ts_WhiteBoard", "ts_MeetingInfo", "ts_Skype", "Splitter_Main",
        "Splitter_minor", "Form_Login", "Form_Select", "ImageList", "ImageList_Large",
        "SkypeControl1",
        // Chatting Room
        "GroupBox_Course", "Edit_Main", "Edit_Audio", "Edit_Video", "BitBtn1", "Preview_Audio",
        "Preview_Video", "GroupBox5", "Memo_msg", "ComboBox_Online", "Color", "ColorBox",
        "chb_Audio", "Memo_SendMsg", "SpeedButton2", "SpeedButton3", "SpeedButton5", "GroupBox10",
        "Image", "BitBtn6", "BitBtn5", "BitBtn7", "Panel_DrawTool", "LineButton", "EllipseButton",
        "RectangleButton", "RoundRectButton", "SpeedButton6", "SolidPen", "DotPen", "PenWidth",
        "PenSize", "PenColor", "Panel_LineColor", "SolidBrush", "ClearBrush", "DiagCrossBrush",
        "BrushColor", "Panel_BrushColor",
        // Classroom
        "Panel_Class", "imgClassroom", "grbExpression", "changeStatus", "SpeedButton7",
        "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11",
        // Manage Face Image
        "GroupBox1", "chkBoxHappy", "chkBoxSad", "chkBoxWinking", "chkBoxCrying", "edtHappy",
        "edtSad", "edtWinking", "edtCrying", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12",
        "BitBtnUpload", "BitBtnDownloadAll", "BitBtnDelete", "GroupBox2", "ListBox_img_online",
        "ListBox_img_grant", "spdBtnImgGrant", "spdBtnImgRevoke", "BitBtnImgRefresh",
        // Web Browser
        "WebBrowser1", "CoolBar1", "URLs",
        // Push Permission
        "GroupBox9", "ListBox_online", "ListBox_Push", "SpeedButton1", "SpeedButton4",
        "cbxOnlyTeacher", "cbxDisablePrivate", "BitBtn2",
        // Meeting Information
        "grbMeeting", "memMPurpose", "memMAgenda", "memMConclusion", "dtsDate", "BitBtn3",
        "BitBtn8",
        // Skype
        "pnlSkype", "imgSkype", "gbxSkype", "memo_message", "pnlSkypeBtn", "spdbtnCheck",
        // Actions
        "Action_Push", "Action_Preview", "Action_Clear", "Action_ClearMsg", "Action_SendMsg",
        "Action_ClearDrawing", "Action_SendDrawing", "Action_Drawingback", "Action_Grant",
        "Action_Revoke", "Action_Record", "Action_Refreshlist", "Action_MeetingInfoClear",
        "Action_MeetingInfoSend", "Action_CheckStatus", "Action_ImgMgmtGrant",
        "Action_ImgMgmtRevoke", "Action_ImgMgmtRefresh"};
    for (const char* name : FixedNames)
        EXPECT_NE(form->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    // The actions work whichever page shows: the window offers every one of them.
    for (const char* name : FixedNames)
        if (auto* action = form->findChild<QAction*>(QLatin1String(name))) {
            EXPECT_TRUE(form->actions().contains(action)) << name;
        }
}

TEST_F(MainLayout, GeometryFitsTheStartingSize) {
    EXPECT_EQ(form->size(), QSize(792, 560));
    EXPECT_EQ(form->StatusBar->height(), 26);

    // The seat map places six seats per row on a 780-pixel panel.
    LayOutPage(form->ts_Classroom);
    EXPECT_EQ(form->Ui.Classroom->Panel_Class->width(), 780);
    EXPECT_TRUE(form->Ui.Classroom->Panel_Class->isAncestorOf(form->Ui.Classroom->imgClassroom));
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->mapTo(form->Ui.Classroom->Panel_Class, QPoint()),
              QPoint(6, 6));
    EXPECT_EQ(form->Ui.Classroom->imgClassroom->width(), 1280);
    EXPECT_EQ(form->Ui.Classroom->grbExpression->geometry(), QRect(8, 10, 194, 41));

    LayOutPage(form->ts_ChatingRoom);
    EXPECT_EQ(form->Ui.Whiteboard->Image->size(), QSize(264, 265));
    EXPECT_EQ(form->Ui.Course->height(), 134);
    EXPECT_EQ(form->Ui.Whiteboard->width(), 355);
    const QRect board(form->Ui.Whiteboard->Image->mapTo(form.get(), QPoint()),
                      form->Ui.Whiteboard->Image->size());
    const QRect tools(form->Ui.Whiteboard->Panel_DrawTool->mapTo(form.get(), QPoint()),
                      form->Ui.Whiteboard->Panel_DrawTool->size());
    EXPECT_FALSE(board.intersects(tools));
    // The text tool shows its caption beside its glyph, whole.
    EXPECT_EQ(form->Ui.Whiteboard->SpeedButton6->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(form->Ui.Whiteboard->SpeedButton6->text(), "Text");
    EXPECT_GE(form->Ui.Whiteboard->SpeedButton6->width(),
              form->Ui.Whiteboard->SpeedButton6->sizeHint().width());
    EXPECT_TRUE(form->Ui.Whiteboard->GroupBox_DrawTools->contentsRect().contains(
        form->Ui.Whiteboard->SpeedButton6->geometry()));

    LayOutPage(form->ts_Skype);
    EXPECT_EQ(form->Ui.Messenger->spdbtnCheck->size(), QSize(153, 121));
    EXPECT_EQ(form->Ui.Messenger->imgSkype->height(), 105);
}

} // namespace
