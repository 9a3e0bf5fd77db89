// The instant-message group of the "Chatting Room" page.

#include "chat/ChatColors.h"
#include "chat/ChatControls.h"
#include "chat/TranscriptFindBar.h"
#include "common/WireColor.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/LayoutKit.h"

#include <QAbstractItemView>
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
// Fixed height of the compose panel in pixels; the transcript above takes every pixel left over.
constexpr int ComposeHeight = 145;

// The closed colour box is as wide as the longest name of the named colours (the ones teachers
// choose, the default among them) in the teacher's language; the list that opens is as wide as
// its longest name, the system colours' included.
void FitNamedColours(QComboBox* box) {
    int named = 0;
    int all = 0;
    for (const NamedWireColor& colour : ChatColors()) {
        // Widths come from the translated colour list in the box's own font, not from the box's
        // items, so this works on the still-empty box it is given here.
        const int width = box->fontMetrics().horizontalAdvance(
            QCoreApplication::translate("ChatColors", colour.name));
        all = std::max(all, width);
        if (!IsSystemColor(colour.wire))
            named = std::max(named, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Room for the swatch icon plus a 4-pixel gap before the name.
    const int swatch = box->iconSize().width() + 4;
    // sizeFromContents adds the style's frame and drop arrow around the icon-and-text size, so the
    // closed box fits exactly the widest named colour.
    box->setMinimumWidth(box->style()
                             ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                QSize(named + swatch, box->fontMetrics().height()),
                                                box)
                             .width());
    // The open list gets twice the scroll-bar extent on top, so a scroll bar in a long list does
    // not cover the names.
    box->view()->setMinimumWidth(all + swatch +
                                 2 * box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
} // namespace

// Creates the group's controls, stores each one in f and gives each its fixed object name. The
// returned group box owns them all through its nested layouts, so the caller holds only the box.
QGroupBox* BuildInstantMessageGroup(ChatControls& f) {
    f.GroupBox5 = Named(new QGroupBox(QCoreApplication::translate("ChatPage", "Instant Message")),
                        "GroupBox5");
    auto* column = new QVBoxLayout(f.GroupBox5);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);

    f.Memo_msg = Named(new TranscriptEdit, "Memo_msg");
    f.Memo_msg->setReadOnly(true);
    f.Memo_msg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.Memo_msg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stretch 1 against the fixed-height compose panel gives the transcript all of the group's
    // growth.
    column->addWidget(f.Memo_msg, 1);

    auto* compose = Named(new QWidget, "Panel_Compose");
    compose->setFixedHeight(ComposeHeight);
    auto* grid = new QGridLayout(compose);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    // Holds only "ALL" until the controller refills it with the online students.
    f.ComboBox_Online = Named(new DropDownComboBox, "ComboBox_Online");
    f.ComboBox_Online->setEditable(false);
    // The chosen target goes on the wire as it reads, so "ALL" stays as it is in every language.
    f.ComboBox_Online->addItem(QStringLiteral("ALL"));
    f.ComboBox_Online->setCurrentIndex(0);
    f.ComboBox_Online->setMinimumWidth(120);
    f.ColorBox = Named(new QComboBox, "ColorBox");
    FitNamedColours(f.ColorBox);
    f.Color = Named(new QLabel(QCoreApplication::translate("ChatPage", "Color:")), "Color");
    // The caption's buddy makes a mnemonic in a translated "Color:" move focus to the colour box.
    f.Color->setBuddy(f.ColorBox);
    f.chb_Audio =
        Named(new QCheckBox(QCoreApplication::translate("ChatPage", "Audio")), "chb_Audio");

    auto* options = new QHBoxLayout;
    options->setSpacing(4);
    options->addWidget(Caption(QCoreApplication::translate("ChatPage", "TO:"), f.ComboBox_Online));
    // Stretch factors 3 and 2 split the row's spare width between the target and colour boxes; the
    // checkbox keeps its natural size.
    options->addWidget(f.ComboBox_Online, 3);
    options->addSpacing(6);
    options->addWidget(f.Color);
    options->addWidget(f.ColorBox, 2);
    options->addSpacing(6);
    options->addWidget(f.chb_Audio);
    // Row 0 spans both grid columns. Row 1 below holds the compose edit in column 0 and the button
    // stack in column 1.
    grid->addLayout(options, 0, 0, 1, 2);

    f.Memo_SendMsg = Named(new QTextEdit, "Memo_SendMsg");
    f.Memo_SendMsg->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves focus out of the edit instead of typing a tab character.
    f.Memo_SendMsg->setTabChangesFocus(true);
    grid->addWidget(f.Memo_SendMsg, 1, 0);

    f.SpeedButton2 = FlatButton("SpeedButton2", "clear");
    BindToAction(f.SpeedButton2, f.Action_ClearMsg);
    f.SpeedButton3 = FlatButton("SpeedButton3", "send");
    BindToAction(f.SpeedButton3, f.Action_SendMsg,
                 QCoreApplication::translate("ChatPage", "Send (Ctrl+S)"));
    f.SpeedButton5 = FlatButton("SpeedButton5", "save");
    BindToAction(f.SpeedButton5, f.Action_Record);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (QToolButton* button : {f.SpeedButton2, f.SpeedButton3, f.SpeedButton5}) {
        // Expanding in both directions makes the three buttons share the row's height evenly.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 1);
    // Column 0 and row 1 absorb all spare space, so the edit grows while the buttons and the
    // options row keep their natural sizes.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    column->addWidget(compose);
    return f.GroupBox5;
}
