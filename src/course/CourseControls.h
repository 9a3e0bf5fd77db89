#pragma once

// The controls of course material: the addresses on the "Chatting Room" page, the "Web Browser"
// page and the "Meeting Information" page, under their fixed names.

class QWidget;
class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class LazyBrowser;

struct CourseControls {
    // Course addresses
    QGroupBox* GroupBox_Course = nullptr;
    QLineEdit* Edit_Main = nullptr;
    QLineEdit* Edit_Audio = nullptr;
    QLineEdit* Edit_Video = nullptr;
    QPushButton* BitBtn1 = nullptr;       // Preview, tag 1
    QPushButton* Preview_Audio = nullptr; // tag 2
    QPushButton* Preview_Video = nullptr; // tag 3
    QPushButton* BitBtn_CourseClear = nullptr;
    QPushButton* BitBtn_CoursePush = nullptr;
    QAction* Action_Push = nullptr;
    QAction* Action_Preview = nullptr;
    QAction* Action_Clear = nullptr;
    // Web browser
    LazyBrowser* WebBrowser1 = nullptr; // makes its browser view when first needed
    QFrame* CoolBar1 = nullptr;         // hidden address bar
    QComboBox* URLs = nullptr;
    // Meeting sheet
    QGroupBox* grbMeeting = nullptr;
    QPlainTextEdit* memMPurpose = nullptr;
    QPlainTextEdit* memMAgenda = nullptr;
    QPlainTextEdit* memMConclusion = nullptr;
    QDateEdit* dtsDate = nullptr;
    QPushButton* BitBtn3 = nullptr; // Clear
    QPushButton* BitBtn8 = nullptr; // Send
    QAction* Action_MeetingInfoClear = nullptr;
    QAction* Action_MeetingInfoSend = nullptr;
};

// The page builders (course/CoursePage.cpp, BrowserPage.cpp, MeetingPage.cpp).
QGroupBox* BuildCourseGroup(CourseControls& f);
void BuildWebBrowser(CourseControls& f, QWidget* page);
void BuildMeetingInfo(CourseControls& f, QWidget* page);
