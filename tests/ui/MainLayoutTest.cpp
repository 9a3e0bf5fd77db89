// The main window's controls, actions and fixed geometry, as the feature code and the seat map
// rely on them. The window is never shown (showing it starts the login); each page is laid out
// by making it current and rendering the hidden window.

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
    EXPECT_EQ(form->Action_SendMsg->text(), "Send (Ctrl+X)");
    EXPECT_EQ(form->Action_SendMsg->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // On the window itself, so the shortcut works whichever page is showing.
    EXPECT_EQ(form->Action_SendMsg->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(form->actions().contains(form->Action_SendMsg));
}

TEST_F(MainLayout, BoundButtonsRunTheirActionAndFollowItsState) {
    const struct {
        QAbstractButton* button;
        QAction* action;
        const char* caption;
    } bindings[] = {
        {form->BitBtn_CourseClear, form->Action_Clear, "Clear"},
        {form->BitBtn_CoursePush, form->Action_Push, "Push"},
        {form->SpeedButton2, form->Action_ClearMsg, "Clear"},
        {form->SpeedButton3, form->Action_SendMsg, "Send (Ctrl+S)"},
        {form->SpeedButton5, form->Action_Record, "Save"},
        {form->BitBtn6, form->Action_SendDrawing, "Send"},
        {form->BitBtn5, form->Action_ClearDrawing, "Clear"},
        {form->BitBtn7, form->Action_Drawingback, "Back"},
        {form->spdBtnImgGrant, form->Action_ImgMgmtGrant, "Grant"},
        {form->spdBtnImgRevoke, form->Action_ImgMgmtRevoke, "Revoke"},
        {form->BitBtnImgRefresh, form->Action_ImgMgmtRefresh, "Refresh"},
        {form->SpeedButton1, form->Action_Grant, "Grant"},
        {form->SpeedButton4, form->Action_Revoke, "Revoke"},
        {form->BitBtn2, form->Action_Refreshlist, "Refresh"},
        {form->BitBtn3, form->Action_MeetingInfoClear, "Clear"},
        {form->BitBtn8, form->Action_MeetingInfoSend, "Send"},
        {form->spdbtnCheck, form->Action_CheckStatus, "Check Status"},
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
    Detach(form->Action_Preview);
    QList<int> boxes;
    QObject::connect(form->Action_Preview, &QAction::triggered,
                     [this, &boxes] { boxes << form->Action_Preview->data().toInt(); });
    form->Preview_Video->click();
    form->BitBtn1->click();
    form->Preview_Audio->click();
    EXPECT_EQ(boxes, (QList<int>{3, 1, 2}));
    EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("Preview"));
}

TEST_F(MainLayout, ExclusiveGroupsStartWithTheirFirstChoiceDown) {
    EXPECT_EQ(form->DrawToolGroup->checkedButton(), form->LineButton);
    EXPECT_EQ(form->PenStyleGroup->checkedButton(), form->SolidPen);
    EXPECT_EQ(form->BrushStyleGroup->checkedButton(), form->SolidBrush);
    EXPECT_EQ(form->ExpressionGroup->checkedButton(), form->changeStatus);
    form->DotPen->click();
    EXPECT_FALSE(form->SolidPen->isChecked());

    const QList<QAbstractButton*> faces = form->ExpressionGroup->buttons();
    ASSERT_EQ(faces.size(), 6);
    for (QAbstractButton* face : faces) {
        const int tag = face->property("tag").toInt();
        EXPECT_EQ(form->ExpressionGroup->id(face), tag);
        EXPECT_GE(tag, 1);
        EXPECT_LE(tag, 6);
    }
    EXPECT_EQ(form->SpeedButton10->toolTip(), QStringLiteral("Yes"));
}

TEST_F(MainLayout, StartingState) {
    EXPECT_EQ(form->PageControl_Main->currentIndex(), 2);
    EXPECT_EQ(form->PageControl_Main->tabText(6), QStringLiteral("Skype"));
    EXPECT_TRUE(form->Edit_Main->text().startsWith(QStringLiteral("http://")));
    EXPECT_EQ(form->ComboBox_Online->count(), 1);
    EXPECT_EQ(form->ComboBox_Online->currentText(), QStringLiteral("ALL"));
    EXPECT_EQ(form->memo_message->toPlainText(), QStringLiteral("Please sign in Skype first!"));
    ASSERT_NE(form->PenSize, nullptr);
    EXPECT_EQ(form->PenSize->parent(), form->PenWidth);
    EXPECT_EQ(form->PenSize->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->Session->Timer2->isActive());
    EXPECT_EQ(form->ImageList->Width(), 32);
    EXPECT_EQ(form->ImageList_Large->Width(), 64);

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

TEST_F(MainLayout, GeometryFitsTheFixedWindow) {
    EXPECT_EQ(form->minimumSize(), QSize(792, 560));
    EXPECT_EQ(form->maximumSize(), QSize(792, 560));
    EXPECT_EQ(form->StatusBar->height(), 26);

    // The seat map places six seats per row on a 780-pixel panel.
    LayOutPage(form->ts_Classroom);
    EXPECT_EQ(form->Panel_Class->width(), 780);
    EXPECT_TRUE(form->Panel_Class->isAncestorOf(form->imgClassroom));
    EXPECT_EQ(form->imgClassroom->mapTo(form->Panel_Class, QPoint()), QPoint(6, 6));
    EXPECT_EQ(form->imgClassroom->width(), 1280);
    EXPECT_EQ(form->grbExpression->geometry(), QRect(8, 10, 194, 41));

    LayOutPage(form->ts_ChatingRoom);
    EXPECT_EQ(form->Image->size(), QSize(264, 265));
    EXPECT_EQ(form->GroupBox_Course->height(), 134);
    EXPECT_EQ(form->GroupBox10->width(), 355);
    const QRect board(form->Image->mapTo(form.get(), QPoint()), form->Image->size());
    const QRect tools(form->Panel_DrawTool->mapTo(form.get(), QPoint()),
                      form->Panel_DrawTool->size());
    EXPECT_FALSE(board.intersects(tools));
    // The text tool shows its caption beside its glyph, whole.
    EXPECT_EQ(form->SpeedButton6->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(form->SpeedButton6->text(), "Text");
    EXPECT_GE(form->SpeedButton6->width(), form->SpeedButton6->sizeHint().width());
    EXPECT_TRUE(form->GroupBox_DrawTools->contentsRect().contains(form->SpeedButton6->geometry()));

    LayOutPage(form->ts_Skype);
    EXPECT_EQ(form->spdbtnCheck->size(), QSize(153, 121));
    EXPECT_EQ(form->imgSkype->height(), 105);
}

} // namespace
