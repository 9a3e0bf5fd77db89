// The "Meeting Information" page: purpose, date, agenda, conclusion, Clear and Send.

#include "course/CourseControls.h"
#include "widgets/LayoutKit.h"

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

void BuildMeetingInfo(CourseControls& f, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 8);

    f.grbMeeting =
        Named(new QGroupBox(QCoreApplication::translate("MeetingPage", "Meeting Information")),
              "grbMeeting");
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
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Purpose:"), f.memMPurpose),
                    0, 0, top);
    grid->addWidget(f.memMPurpose, 0, 1);
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Date:"), f.dtsDate), 1, 0);
    grid->addWidget(f.dtsDate, 1, 1, Qt::AlignLeft);
    grid->addWidget(Caption(QCoreApplication::translate("MeetingPage", "Agenda"), f.memMAgenda), 2,
                    0, top);
    grid->addWidget(f.memMAgenda, 2, 1);
    grid->addWidget(
        Caption(QCoreApplication::translate("MeetingPage", "Conclusion"), f.memMConclusion), 3, 0,
        top);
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
