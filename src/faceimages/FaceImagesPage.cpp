// The "Manage Face Image" page: the four expression rows, Upload, Download All and Delete,
// and the image-management permission lists.

#include "ui/PageBuilders.h"

#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace LayoutKit;

void BuildFaceImages(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_image);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);

    f.GroupBox1 = Named(new QGroupBox(QStringLiteral("Face Images")), "GroupBox1");
    auto* faces = new QHBoxLayout(f.GroupBox1);
    faces->setContentsMargins(12, 6, 12, 10);
    faces->setSpacing(24);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const struct {
        const char* caption;
        QCheckBox* TForm_Main::*check;
        const char* checkName;
        QLineEdit* TForm_Main::*edit;
        const char* editName;
        QPushButton* TForm_Main::*browse;
        const char* browseName;
    } rows[] = {
        {"Happy :", &TForm_Main::chkBoxHappy, "chkBoxHappy", &TForm_Main::edtHappy, "edtHappy",
         &TForm_Main::BitBtn9, "BitBtn9"},
        {"Sad :", &TForm_Main::chkBoxSad, "chkBoxSad", &TForm_Main::edtSad, "edtSad",
         &TForm_Main::BitBtn10, "BitBtn10"},
        {"Winking :", &TForm_Main::chkBoxWinking, "chkBoxWinking", &TForm_Main::edtWinking,
         "edtWinking", &TForm_Main::BitBtn11, "BitBtn11"},
        {"Crying :", &TForm_Main::chkBoxCrying, "chkBoxCrying", &TForm_Main::edtCrying, "edtCrying",
         &TForm_Main::BitBtn12, "BitBtn12"},
    };
    int row = 0;
    for (const auto& entry : rows) {
        QCheckBox* check = Named(new QCheckBox(QLatin1String(entry.caption)), entry.checkName);
        check->setIcon(f.ImageList->Icon(row + 1));
        check->setIconSize(QSize(20, 20));
        check->setMinimumWidth(110);
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        QPushButton* browse = GlyphButton(entry.browseName, "browse");
        browse->setText(QStringLiteral("Browse..."));
        f.*entry.check = check;
        f.*entry.edit = edit;
        f.*entry.browse = browse;
        grid->addWidget(check, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(browse, row, 2);
        ++row;
    }
    faces->addLayout(grid, 1);

    auto* transfer = new QVBoxLayout;
    transfer->setSpacing(6);
    f.BitBtnUpload = GlyphButton("BitBtnUpload", "upload");
    f.BitBtnUpload->setText(QStringLiteral("Upload"));
    f.BitBtnDownloadAll = GlyphButton("BitBtnDownloadAll", "download");
    f.BitBtnDownloadAll->setText(QStringLiteral("Download All"));
    f.BitBtnDelete = GlyphButton("BitBtnDelete", "delete");
    f.BitBtnDelete->setText(QStringLiteral("Delete"));
    for (QPushButton* button : {f.BitBtnUpload, f.BitBtnDownloadAll, f.BitBtnDelete}) {
        button->setMinimumWidth(140);
        transfer->addWidget(button);
    }
    transfer->addStretch();
    faces->addLayout(transfer);
    layout->addWidget(f.GroupBox1);

    f.GroupBox2 = Named(new QGroupBox(QStringLiteral("Grant/Revoke Image Management Permission")),
                        "GroupBox2");
    auto* lists = new QGridLayout(f.GroupBox2);
    lists->setContentsMargins(12, 6, 12, 10);
    lists->setHorizontalSpacing(16);
    lists->setVerticalSpacing(4);
    f.ListBox_img_online = Named(new QListWidget, "ListBox_img_online");
    f.ListBox_img_grant = Named(new QListWidget, "ListBox_img_grant");
    lists->addWidget(Caption(QStringLiteral("Left list: All Students"), f.ListBox_img_online), 0,
                     0);
    lists->addWidget(
        Caption(QStringLiteral("Right list: Students with Privilege"), f.ListBox_img_grant), 0, 2);
    lists->addWidget(f.ListBox_img_online, 1, 0);
    lists->addWidget(f.ListBox_img_grant, 1, 2);

    f.spdBtnImgGrant = FlatButton("spdBtnImgGrant", "grant");
    BindToAction(f.spdBtnImgGrant, f.Action_ImgMgmtGrant);
    f.spdBtnImgRevoke = FlatButton("spdBtnImgRevoke", "revoke");
    BindToAction(f.spdBtnImgRevoke, f.Action_ImgMgmtRevoke);
    f.BitBtnImgRefresh = GlyphButton("BitBtnImgRefresh", "refresh");
    BindToAction(f.BitBtnImgRefresh, f.Action_ImgMgmtRefresh);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addStretch();
    for (QToolButton* button : {f.spdBtnImgGrant, f.spdBtnImgRevoke}) {
        button->setAutoRaise(false);
        button->setFixedSize(110, f.BitBtnImgRefresh->sizeHint().height());
        middle->addWidget(button);
    }
    middle->addSpacing(18);
    f.BitBtnImgRefresh->setFixedWidth(110);
    middle->addWidget(f.BitBtnImgRefresh);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    layout->addWidget(f.GroupBox2, 1);
}
