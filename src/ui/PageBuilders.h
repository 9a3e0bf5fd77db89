#pragma once

// Each page of the main window is built by a function in its feature's folder; CreateControls
// calls them in tab order. A builder creates and names the page's controls (object names,
// geometry and captions are what tests and screen readers find) and binds buttons to actions.

#include <QtGlobal>

class QGroupBox;
class TForm_Main;

QGroupBox* BuildCourseGroup(TForm_Main& f);         // course/CoursePage.cpp
QGroupBox* BuildInstantMessageGroup(TForm_Main& f); // chat/ChatPage.cpp
QGroupBox* BuildWhiteboardGroup(TForm_Main& f);     // whiteboard/WhiteboardPage.cpp
void BuildClassroom(TForm_Main& f);                 // classroom/ClassroomPage.cpp
void BuildFaceImages(TForm_Main& f);                // faceimages/FaceImagesPage.cpp
void BuildWebBrowser(TForm_Main& f);                // course/BrowserPage.cpp
void BuildPushPermission(TForm_Main& f);            // classroom/PushPermissionPage.cpp
void BuildMeetingInfo(TForm_Main& f);               // course/MeetingPage.cpp
void BuildMessengerPage(TForm_Main& f);             // skype/MessengerPage.cpp
