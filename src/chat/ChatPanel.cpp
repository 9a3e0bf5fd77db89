// The instant-message group of the "Chatting Room" page.

#include "chat/ChatPanel.h"

#include "chat/ChatColors.h"
#include "chat/TranscriptFindBar.h"
#include "common/WireColor.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/LayoutKit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
using namespace LayoutKit;

namespace {
// Fixed pixel height of the compose area under the transcript.
constexpr int ComposeHeight = 145;

// The closed colour box is as wide as the longest name of the named colours (the ones teachers
// choose, the default among them) in the teacher's language; the list that opens is as wide as
// its longest name, the system colours' included.
void FitNamedColours(QComboBox* box) {
    int named = 0;
    int all = 0;
    for (const NamedWireColor& colour : ChatColors()) {
        // Widths are measured in the box's font from the colour list itself, since the box has no
        // items yet when the constructor calls this.
        const int width = box->fontMetrics().horizontalAdvance(
            QCoreApplication::translate("ChatColors", colour.name));
        all = std::max(all, width);
        // System colours widen only the open list, never the closed box.
        if (!IsSystemColor(colour.wire))
            named = std::max(named, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Icon width plus a 4-pixel gap between the swatch and the name.
    const int swatch = box->iconSize().width() + 4;
    box->setMinimumWidth(box->style()
                             ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                QSize(named + swatch, box->fontMetrics().height()),
                                                box)
                             .width());
    // Twice the scroll-bar extent is added so a scroll bar in a long list does not cover the
    // names.
    box->view()->setMinimumWidth(all + swatch +
                                 2 * box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
} // namespace

// The whole widget tree is built in the constructor. Each child ends up owned by the panel through
// its layouts. The three actions are children of the panel and exist before the buttons bound to
// them are created.
ChatPanel::ChatPanel()
    : QGroupBox(QCoreApplication::translate("ChatPage", "Instant Message")),
      // The actions' captions are translated with the window's other texts.
      Action_ClearMsg(
          NamedAction(this, "Action_ClearMsg", QCoreApplication::translate("TForm_Main", "Clear"))),
      Action_SendMsg(NamedAction(this, "Action_SendMsg",
                                 QCoreApplication::translate("TForm_Main", "Send (Ctrl+X)"))),
      Action_Record(
          NamedAction(this, "Action_Record", QCoreApplication::translate("TForm_Main", "Save"))) {
    setObjectName(QStringLiteral("GroupBox5"));
    // The window context lets Ctrl+S send from anywhere in the active window, not only while the
    // panel has focus.
    Action_SendMsg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action_SendMsg->setShortcutContext(Qt::WindowShortcut);
    SaveDialog = TranscriptSaveDialog();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);

    // Read-only, with a vertical scroll bar that is always shown, so the text width does not jump
    // when the transcript first overflows.
    Memo_msg = Named(new TranscriptEdit, "Memo_msg");
    Memo_msg->setReadOnly(true);
    Memo_msg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_msg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(Memo_msg, 1);

    auto* compose = Named(new QWidget, "Panel_Compose");
    // Only the transcript grows with the panel; the compose area stays 145 pixels high.
    compose->setFixedHeight(ComposeHeight);
    auto* grid = new QGridLayout(compose);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    ComboBox_Online = Named(new DropDownComboBox, "ComboBox_Online");
    ComboBox_Online->setEditable(false);
    // The chosen target goes on the wire as it reads, so "ALL" stays as it is in every language.
    ComboBox_Online->addItem(QStringLiteral("ALL"));
    ComboBox_Online->setCurrentIndex(0);
    ComboBox_Online->setMinimumWidth(120);
    ColorBox = Named(new QComboBox, "ColorBox");
    FitNamedColours(ColorBox);
    Color = Named(new QLabel(QCoreApplication::translate("ChatPage", "Color:")), "Color");
    // The buddy makes a mnemonic in a translated caption move focus to the colour box.
    Color->setBuddy(ColorBox);
    chb_Audio = Named(new QCheckBox(QCoreApplication::translate("ChatPage", "Audio")), "chb_Audio");

    auto* options = new QHBoxLayout;
    options->setSpacing(4);
    options->addWidget(Caption(QCoreApplication::translate("ChatPage", "TO:"), ComboBox_Online));
    // Spare width is split 3:2 between the target and colour boxes.
    options->addWidget(ComboBox_Online, 3);
    options->addSpacing(6);
    options->addWidget(Color);
    options->addWidget(ColorBox, 2);
    options->addSpacing(6);
    options->addWidget(chb_Audio);
    // The options row spans both columns, above the edit and the button stack.
    grid->addLayout(options, 0, 0, 1, 2);

    Memo_SendMsg = Named(new QTextEdit, "Memo_SendMsg");
    Memo_SendMsg->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab leaves the edit instead of inserting a tab, so keyboard users can reach the buttons.
    Memo_SendMsg->setTabChangesFocus(true);
    grid->addWidget(Memo_SendMsg, 1, 0);

    SpeedButton2 = FlatButton("SpeedButton2", "clear");
    BindToAction(SpeedButton2, Action_ClearMsg);
    SpeedButton3 = FlatButton("SpeedButton3", "send");
    BindToAction(SpeedButton3, Action_SendMsg,
                 QCoreApplication::translate("ChatPage", "Send (Ctrl+S)"));
    SpeedButton5 = FlatButton("SpeedButton5", "save");
    BindToAction(SpeedButton5, Action_Record);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (QToolButton* button : {SpeedButton2, SpeedButton3, SpeedButton5}) {
        // Expanding lets the three buttons split the compose row's height evenly.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 1);
    // Column 0 and row 1 absorb all spare space, so the edit grows while the buttons and the
    // options row stay at their natural sizes.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    column->addWidget(compose);
}

QList<QAction*> ChatPanel::WindowActions() const {
    // Only the three actions the constructor creates; the find actions, added later by the
    // controller, are not in the list.
    return {Action_ClearMsg, Action_SendMsg, Action_Record};
}

FileDialogSettings TranscriptSaveDialog() {
    // Only the descriptions are translated: the patterns are what the dialog matches.
    const auto text = [](const char* words) {
        // Descriptions are looked up under the main window's context, with its other texts.
        return QCoreApplication::translate("TForm_Main", words);
    };
    // Pairs are joined as description|pattern. In English the result is "Rich Text Format
    // (*.rtf)|*.rtf|Web Page (*.html)|*.html|Plain Text (*.txt)|*.txt", with rtf as the default
    // extension.
    return {text("Rich Text Format (*.rtf)") + QStringLiteral("|*.rtf|") +
                text("Web Page (*.html)") + QStringLiteral("|*.html|") +
                text("Plain Text (*.txt)") + QStringLiteral("|*.txt"),
            QStringLiteral("rtf")};
}
