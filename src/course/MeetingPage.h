#pragma once

// The "Meeting Information" page: purpose, date, agenda, conclusion, Clear and Send, under their
// fixed names.

#include <QList>
#include <QWidget>

class QAction;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class MeetingPage : public QWidget {
public:
    MeetingPage();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_MeetingInfoClear = nullptr;
    QAction* Action_MeetingInfoSend = nullptr;
    QGroupBox* grbMeeting = nullptr;
    QPlainTextEdit* memMPurpose = nullptr;
    QPlainTextEdit* memMAgenda = nullptr;
    QPlainTextEdit* memMConclusion = nullptr;
    QDateEdit* dtsDate = nullptr;
    QPushButton* BitBtn3 = nullptr; // Clear
    QPushButton* BitBtn8 = nullptr; // Send
};
