// The course group of the "Chatting Room" page: the three addresses, Preview, Clear and Push.

#include "course/CourseControls.h"
#include "widgets/LayoutKit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
using namespace LayoutKit;

// The actions in f must already be made: each button is bound to the action pointer f holds at
// this call, and nothing here makes one.
QGroupBox* BuildCourseGroup(CourseControls& f) {
    f.GroupBox_Course = Named(
        new QGroupBox(QCoreApplication::translate("CoursePage", "Course URL(Text, Video, Audio)")),
        "GroupBox_Course");
    auto* grid = new QGridLayout(f.GroupBox_Course);
    grid->setContentsMargins(10, 2, 10, 3);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    // One row per address gives its caption, the CourseControls member to fill and the object
    // names, so one loop builds and stores all three alike.
    const struct {
        const char* caption;
        QLineEdit* CourseControls::*edit;
        const char* editName;
        QPushButton* CourseControls::*preview;
        const char* previewName;
    } rows[] = {
        {QT_TRANSLATE_NOOP("CoursePage", "Main Page:"), &CourseControls::Edit_Main, "Edit_Main",
         &CourseControls::BitBtn1, "BitBtn1"},
        {QT_TRANSLATE_NOOP("CoursePage", "Audio:"), &CourseControls::Edit_Audio, "Edit_Audio",
         &CourseControls::Preview_Audio, "Preview_Audio"},
        {QT_TRANSLATE_NOOP("CoursePage", "Video:"), &CourseControls::Edit_Video, "Edit_Video",
         &CourseControls::Preview_Video, "Preview_Video"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        edit->setFixedWidth(520);
        f.*entry.edit = edit;
        QPushButton* preview = GlyphButton(entry.previewName, "preview");
        // Row 1 (audio) gets tag 2, and Action_PreviewExecute reads boxes[2 - 1], which is
        // Edit_Audio, so this row order must match that array.
        SetTag(preview, row + 1); // which box it previews: 1 main page, 2 audio, 3 video
        BindPreviewButton(preview, f.Action_Preview);
        f.*entry.preview = preview;
        grid->addWidget(Caption(QCoreApplication::translate("CoursePage", entry.caption), edit),
                        row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(preview, row, 2);
        ++row;
    }
    // This can only come after the loop, since the loop is what makes Edit_Main.
    f.Edit_Main->setText(QStringLiteral("http://courses.example.edu/index.html"));

    f.BitBtn_CourseClear = GlyphButton("BitBtn_CourseClear", "clear");
    BindToAction(f.BitBtn_CourseClear, f.Action_Clear);
    f.BitBtn_CoursePush = GlyphButton("BitBtn_CoursePush", "push");
    BindToAction(f.BitBtn_CoursePush, f.Action_Push);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(f.BitBtn_CourseClear);
    buttons->addWidget(f.BitBtn_CoursePush);
    // After three rows row is 3, so Clear and Push go under the addresses across the edit and
    // Preview columns, and the empty column 3 takes spare width so the fixed-width edits stay at
    // the left.
    grid->addLayout(buttons, row, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return f.GroupBox_Course;
}
