// The "Meeting Information" page: purpose, date, agenda, conclusion, Clear and Send.

#include "course/MeetingPage.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
using namespace LayoutKit;

// The page is built in order: the two actions first, then the meeting group with its four fields
// in a grid, then Clear and Send bound to those actions.
MeetingPage::MeetingPage() {
    setObjectName(QStringLiteral("ts_MeetingInfo"));
    // The actions' captions are translated with the window's other texts.
    Action_MeetingInfoClear = NamedAction(this, "Action_MeetingInfoClear",
                                          QCoreApplication::translate("TForm_Main", "Clear"));
    Action_MeetingInfoSend = NamedAction(this, "Action_MeetingInfoSend",
                                         QCoreApplication::translate("TForm_Main", "Send"));
    // The actions are made above because BindToAction below takes the pointers as they stand at
    // that moment.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);

    grbMeeting =
        Named(new QGroupBox(QCoreApplication::translate("MeetingPage", "Meeting Information")),
              "grbMeeting");
    auto* grid = new QGridLayout(grbMeeting);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    // The three text boxes share one setup: lines wrap at the box width, the vertical scroll bar
    // is always shown, and Tab moves focus to the next field instead of typing a tab.
    auto memo = [](const char* name) {
        auto* box = Named(new QPlainTextEdit, name);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        return box;
    };
    memMPurpose = memo("memMPurpose");
    // Purpose keeps a fixed short height, while Agenda and Conclusion share the height that is
    // left through the row stretches below.
    memMPurpose->setFixedHeight(72);
    memMAgenda = memo("memMAgenda");
    memMConclusion = memo("memMConclusion");

    // The date starts at today and is shown in the system's short date format, with a calendar to
    // pick from.
    dtsDate = Named(new QDateEdit(QDate::currentDate()), "dtsDate");
    dtsDate->setCalendarPopup(true);
    dtsDate->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    dtsDate->setMinimumWidth(150);

    // The captions of the multi-line boxes sit at the top left of their rows, so they line up with
    // the box's first line and not its middle.
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Purpose:"), memMPurpose), 0,
                    0, top);
    grid->addWidget(memMPurpose, 0, 1);
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Date:"), dtsDate), 1, 0);
    grid->addWidget(dtsDate, 1, 1, Qt::AlignLeft);
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Agenda"), memMAgenda), 2, 0,
                    top);
    grid->addWidget(memMAgenda, 2, 1);
    grid->addWidget(
        Caption(QCoreApplication::translate("MeetingPage", "Conclusion"), memMConclusion), 3, 0,
        top);
    grid->addWidget(memMConclusion, 3, 1);
    // Rows 2 and 3 split any extra height equally, and column 1 takes any extra width, so Purpose
    // and the date keep their size when the page grows.
    grid->setRowStretch(2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    BitBtn3 = GlyphButton("BitBtn3", "clear");
    BindToAction(BitBtn3, Action_MeetingInfoClear);
    BitBtn8 = GlyphButton("BitBtn8", "send");
    BindToAction(BitBtn8, Action_MeetingInfoSend);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QPushButton* button : {BitBtn3, BitBtn8}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    // The buttons take row 4 under the fields, across both columns, and the leading stretch pushes
    // Clear and Send to the right.
    grid->addLayout(buttons, 4, 0, 1, 2);
    layout->addWidget(grbMeeting);
}

// It returns the two actions made in the constructor, Clear before Send.
QList<QAction*> MeetingPage::WindowActions() const {
    return {Action_MeetingInfoClear, Action_MeetingInfoSend};
}
