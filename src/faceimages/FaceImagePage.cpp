// The "Manage Face Image" page: the four expression rows, Upload, Download All and Delete,
// above the image-management permission lists.

#include "faceimages/FaceImagePage.h"

#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
using namespace LayoutKit;

// Builds the whole page in one pass: the browse dialog settings, a group box with a three-column
// grid of expression rows beside a column of transfer buttons, then the permissions widget
// underneath. The rows table pairs each caption with member pointers and object names, so one loop
// fills every named field in the order Happy, Sad, Winking, Crying. FaceImagesController's own
// table reads those fields in that same order, which keeps expression n at row n - 1 on both
// sides.
FaceImagePage::FaceImagePage(const IconList& icons, QWidget* permissions) {
    setObjectName(QStringLiteral("ts_image"));
    // Only the descriptions are translated: the patterns are what the dialog matches.
    OpenImageDialog = {QCoreApplication::translate("TForm_Main", "JPEG Files") +
                           QStringLiteral("|*.jpg|") +
                           QCoreApplication::translate("TForm_Main", "24 bits Bitmap Files") +
                           QStringLiteral("|*.bmp"),
                       QStringLiteral("jpg")};
    // A layout constructed with the page as parent becomes the page's layout, so everything added
    // below ends up under the page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);

    // Qt looks translations up by context as well as text, so the context here and in the loop
    // below must stay the one the captions are stored under.
    GroupBox1 = Named(new QGroupBox(QCoreApplication::translate("FaceImagesPage", "Face Images")),
                      "GroupBox1");
    auto* faces = new QHBoxLayout(GroupBox1);
    faces->setContentsMargins(12, 6, 12, 10);
    faces->setSpacing(24);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // QT_TRANSLATE_NOOP only marks the captions for extraction. They are translated in the loop,
    // under the same context.
    const struct {
        const char* caption;
        QCheckBox* FaceImagePage::*check;
        const char* checkName;
        QLineEdit* FaceImagePage::*edit;
        const char* editName;
        QPushButton* FaceImagePage::*browse;
        const char* browseName;
    } rows[] = {
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Happy :"), &FaceImagePage::chkBoxHappy, "chkBoxHappy",
         &FaceImagePage::edtHappy, "edtHappy", &FaceImagePage::BitBtn9, "BitBtn9"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Sad :"), &FaceImagePage::chkBoxSad, "chkBoxSad",
         &FaceImagePage::edtSad, "edtSad", &FaceImagePage::BitBtn10, "BitBtn10"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Winking :"), &FaceImagePage::chkBoxWinking,
         "chkBoxWinking", &FaceImagePage::edtWinking, "edtWinking", &FaceImagePage::BitBtn11,
         "BitBtn11"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Crying :"), &FaceImagePage::chkBoxCrying,
         "chkBoxCrying", &FaceImagePage::edtCrying, "edtCrying", &FaceImagePage::BitBtn12,
         "BitBtn12"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QCheckBox* check =
            Named(new QCheckBox(QCoreApplication::translate("FaceImagesPage", entry.caption)),
                  entry.checkName);
        // Icons are asked for by row + 1, so Happy gets 1 and Crying gets 4, the same numbers the
        // controller uses for expressions.
        check->setIcon(icons.Icon(row + 1));
        check->setIconSize(QSize(20, 20));
        check->setMinimumWidth(110);
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        QPushButton* browse = GlyphButton(entry.browseName, "browse");
        browse->setText(QCoreApplication::translate("FaceImagesPage", "Browse..."));
        // Without these stores the fields stay nullptr, and the controller would dereference them
        // when it connects the buttons and reads the check boxes.
        this->*entry.check = check;
        this->*entry.edit = edit;
        this->*entry.browse = browse;
        grid->addWidget(check, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(browse, row, 2);
        ++row;
    }
    // Stretch factor 1 gives the grid, and so the file edits, all the spare width; the button
    // column keeps only what it needs.
    faces->addLayout(grid, 1);

    auto* transfer = new QVBoxLayout;
    transfer->setSpacing(6);
    BitBtnUpload = GlyphButton("BitBtnUpload", "upload");
    BitBtnUpload->setText(QCoreApplication::translate("FaceImagesPage", "Upload"));
    BitBtnDownloadAll = GlyphButton("BitBtnDownloadAll", "download");
    BitBtnDownloadAll->setText(QCoreApplication::translate("FaceImagesPage", "Download All"));
    BitBtnDelete = GlyphButton("BitBtnDelete", "delete");
    BitBtnDelete->setText(QCoreApplication::translate("FaceImagesPage", "Delete"));
    // A shared minimum width keeps the three buttons from shrinking to their differing text
    // widths.
    for (QPushButton* button : {BitBtnUpload, BitBtnDownloadAll, BitBtnDelete}) {
        button->setMinimumWidth(140);
        transfer->addWidget(button);
    }
    // The stretch pushes the buttons to the top of their column.
    transfer->addStretch();
    faces->addLayout(transfer);
    layout->addWidget(GroupBox1);

    // The image-management permission lists fill the rest of the page.
    layout->addWidget(permissions, 1);
}
