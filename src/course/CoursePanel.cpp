// The course group of the "Chatting Room" page: the three addresses, Preview, Clear and Push.

#include "course/CoursePanel.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
using namespace LayoutKit;

// This builds the same group as BuildCourseGroup, but it makes its own actions and keeps the
// widgets in its own members.
CoursePanel::CoursePanel()
    : QGroupBox(QCoreApplication::translate("CoursePage", "Course URL(Text, Video, Audio)")) {
    setObjectName(QStringLiteral("GroupBox_Course"));
    // The actions' captions are translated with the window's other texts.
    Action_Push =
        NamedAction(this, "Action_Push", QCoreApplication::translate("TForm_Main", "Push"));
    Action_Preview =
        NamedAction(this, "Action_Preview", QCoreApplication::translate("TForm_Main", "Preview"));
    Action_Clear =
        NamedAction(this, "Action_Clear", QCoreApplication::translate("TForm_Main", "Clear"));
    // Everything below needs the three actions, because each button is bound to the action pointer
    // as it stands when the button is made, and before this point those pointers are still null.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 2, 10, 3);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    // Member pointers into CoursePanel let one loop make each row's edit and Preview button, store
    // them in the right member and give them their fixed names.
    const struct {
        const char* caption;
        QLineEdit* CoursePanel::*edit;
        const char* editName;
        QPushButton* CoursePanel::*preview;
        const char* previewName;
    } rows[] = {
        {QT_TRANSLATE_NOOP("CoursePage", "Main Page:"), &CoursePanel::Edit_Main, "Edit_Main",
         &CoursePanel::BitBtn1, "BitBtn1"},
        {QT_TRANSLATE_NOOP("CoursePage", "Audio:"), &CoursePanel::Edit_Audio, "Edit_Audio",
         &CoursePanel::Preview_Audio, "Preview_Audio"},
        {QT_TRANSLATE_NOOP("CoursePage", "Video:"), &CoursePanel::Edit_Video, "Edit_Video",
         &CoursePanel::Preview_Video, "Preview_Video"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        edit->setFixedWidth(520);
        this->*entry.edit = edit;
        QPushButton* preview = GlyphButton(entry.previewName, "preview");
        SetTag(preview, row + 1); // which box it previews: 1 main page, 2 audio, 3 video
        BindPreviewButton(preview, Action_Preview);
        this->*entry.preview = preview;
        grid->addWidget(Caption(QCoreApplication::translate("CoursePage", entry.caption), edit),
                        row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(preview, row, 2);
        ++row;
    }
    // This is set after the loop, which is where Edit_Main is first made.
    Edit_Main->setText(QStringLiteral("http://courses.example.edu/index.html"));

    BitBtn_CourseClear = GlyphButton("BitBtn_CourseClear", "clear");
    BindToAction(BitBtn_CourseClear, Action_Clear);
    BitBtn_CoursePush = GlyphButton("BitBtn_CoursePush", "push");
    BindToAction(BitBtn_CoursePush, Action_Push);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(BitBtn_CourseClear);
    buttons->addWidget(BitBtn_CoursePush);
    // After three rows row is 3, so Clear and Push sit under the addresses across columns 1 and 2.
    // The stretch on the empty column 3 keeps the 520-pixel edits at the left when the group
    // widens.
    grid->addLayout(buttons, row, 1, 1, 2);
    grid->setColumnStretch(3, 1);
}

// It returns the three actions made in the constructor, in the order Push, Preview, Clear.
QList<QAction*> CoursePanel::WindowActions() const {
    return {Action_Push, Action_Preview, Action_Clear};
}
