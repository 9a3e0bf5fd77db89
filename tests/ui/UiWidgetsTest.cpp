// The small widgets and dialogs the main window is built from.

#include "QtPrinters.h"
#include "common/Errors.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Select.h"
#include "whiteboard/BoardImage.h"
#include "widgets/CenterForm.h"
#include "widgets/ImageList.h"
#include "widgets/PictureBox.h"
#include "widgets/Services.h"
#include "widgets/StatusBar.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Each face list is rendered at 32 and at 64 pixels. At each size every face is checked for its
// dimensions, pixel format, transparent corner and difference from the others. The indexes -1 and
// 8 sit just outside the valid range 0..7 and must throw std::out_of_range instead of returning a
// face.
TEST(FaceImageList, RendersEightDistinctFacesAtBothSizes) {
    for (int size : {32, 64}) {
        SCOPED_TRACE(size);
        IconList faces(size, FaceArtwork());
        ASSERT_EQ(faces.Count(), 8);
        EXPECT_EQ(faces.Width(), size);
        EXPECT_EQ(faces.Height(), size);
        for (int i = 0; i < faces.Count(); ++i) {
            const QImage& face = faces.Image(i);
            EXPECT_EQ(face.size(), QSize(size, size));
            EXPECT_EQ(face.format(), QImage::Format_ARGB32);
            // Drawn on a transparent ground, with something opaque in the middle.
            EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << "face " << i;
            // The opaque sample lies at half the width and three quarters of the height, which is
            // (16, 24) at size 32 and (32, 48) at size 64, below the centre of the face.
            EXPECT_GT(qAlpha(face.pixel(size / 2, size * 3 / 4)), 0) << "face " << i;
            EXPECT_FALSE(faces.Icon(i).isNull());
            // Each face is compared only with those before it, so every pair is checked once: 8
            // faces give 8 * 7 / 2 = 28 comparisons.
            for (int j = 0; j < i; ++j)
                EXPECT_NE(face, faces.Image(j)) << "faces " << j << " and " << i;
        }
        EXPECT_THROW(faces.Image(-1), std::out_of_range);
        EXPECT_THROW(faces.Image(8), std::out_of_range);
    }
}

// A resource path that does not exist must raise AppError both from the single SVG renderer and
// from the list constructor. A missing picture is therefore reported when the list is made, not
// when a face is drawn.
TEST(FaceImageList, MissingArtworkIsAnError) {
    EXPECT_THROW(RenderSvg(QStringLiteral(":/artwork/no-such-picture.svg"), QSize(16, 16)),
                 AppError);
    EXPECT_THROW(IconList(32, {QStringLiteral(":/artwork/no-such-picture.svg")}), AppError);
}

// A new bar is 26 pixels high and its first panel reads "Status:". Each index from 0 to PanelCount
// - 1 must return the text just set, and the indexes 4 and -1 must throw std::out_of_range.
TEST(StatusBar, FourPanelsWithStatusCaption) {
    StatusLine bar;
    EXPECT_EQ(bar.height(), 26);
    EXPECT_EQ(bar.PanelText(0), QStringLiteral("Status:"));
    for (int i = 0; i < StatusLine::PanelCount; ++i) {
        bar.SetPanelText(i, QStringLiteral("text %1").arg(i));
        EXPECT_EQ(bar.PanelText(i), QStringLiteral("text %1").arg(i));
    }
    EXPECT_THROW(bar.SetPanelText(4, QString()), std::out_of_range);
    EXPECT_THROW(bar.PanelText(-1), std::out_of_range);
}

// The first processEvents flushes "First" so the label starts from a known text.
TEST(StatusBar, ManySendersBetweenTwoFramesAreShownOnceAsTheLast) {
    StatusLine bar;
    auto* panel = bar.findChild<QLabel*>(QStringLiteral("StatusPanel2"));
    ASSERT_NE(panel, nullptr);
    bar.SetPanelText(2, QStringLiteral("Last msg by: First"));
    QCoreApplication::processEvents();
    ASSERT_EQ(panel->text(), QStringLiteral("Last msg by: First"));
    for (int i = 0; i < 100; ++i)
        bar.SetPanelText(2, QStringLiteral("Last msg by: S%1 Reed").arg(i));
    // The latest is known at once; the panel is not laid out and painted for each of them.
    EXPECT_EQ(bar.PanelText(2), QStringLiteral("Last msg by: S99 Reed"));
    // After 100 quick updates, PanelText already returns the last one, but the label still shows
    // "First". Only the next pass of the event loop copies the latest text into the label, once.
    EXPECT_EQ(panel->text(), QStringLiteral("Last msg by: First"));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->text(), QStringLiteral("Last msg by: S99 Reed"));
}

// The box takes the picture's own size, 40 x 30, and draws it unscaled from its top-left corner.
// The picture's bottom-right pixel (39, 29) is therefore the widget's bottom-right pixel.
TEST(PictureBox, ShowsThePictureUnscaledFromTheTopLeft) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(39, 29, qRgb(255, 0, 0));
    PictureBox box;
    box.SetPicture(picture);
    EXPECT_EQ(box.size(), QSize(40, 30));
    EXPECT_EQ(box.grab().toImage().pixel(39, 29), qRgb(255, 0, 0));

    // Painting into the picture in place shows after Changed().
    {
        // Picture() hands out the image the box holds, so painting through it changes what the box
        // shows. The painter lives in its own block so it has ended before Changed() asks for the
        // repaint and grab() reads the result.
        QPainter painter(&box.Picture());
        painter.fillRect(0, 0, 1, 1, Qt::blue);
    }
    box.Changed();
    EXPECT_EQ(box.grab().toImage().pixel(0, 0), qRgb(0, 0, 255));
}

// Mouse tracking is on, so a move with no button held, the first one at (5, 6), is reported as
// well. Each reported point equals the point that was sent.
TEST(BoardImage, ReportsTheMouseInPicturePixels) {
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    BoardImage board;
    board.SetPicture(picture);
    EXPECT_TRUE(board.hasMouseTracking());

    QSignalSpy down(&board, &BoardImage::MouseDown);
    QSignalSpy move(&board, &BoardImage::MouseMove);
    QSignalSpy up(&board, &BoardImage::MouseUp);
    // sendEvent delivers each event synchronously, so the spies have already recorded the signal
    // when send returns.
    auto send = [&board](QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(type, at, board.mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(&board, &event);
    };
    send(QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    send(QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {31, 41}, Qt::RightButton, Qt::NoButton, Qt::NoModifier);

    // The argument order differs by signal, as the indexes show. MouseDown and MouseUp carry
    // button, modifiers and point at 0, 1 and 2. MouseMove carries modifiers at 0 and the point at
    // 1.
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toPoint(), QPoint(10, 20));
    ASSERT_EQ(move.count(), 2);
    EXPECT_EQ(move[0][1].toPoint(), QPoint(5, 6));
    EXPECT_EQ(move[1][0].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(move[1][1].toPoint(), QPoint(30, 40));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(up[0][2].toPoint(), QPoint(31, 41));
}

// Opens a real dialog of the dialog service and hands what it shows to `look` before closing it.
template <typename Dialog>
void WhileShown(const std::function<void()>& open, const std::function<void(Dialog&)>& look) {
    // The zero-delay timer runs inside the event loop of the modal dialog that open() starts, so
    // the dialog is the active modal widget by then. reject() ends that loop and lets open()
    // return, and seen records that look ran.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        look(*dialog);
        dialog->reject();
    });
    open();
    EXPECT_TRUE(seen);
}

TEST(DialogService, BoxesShowTheirTextsAsPlainText) {
    // A server's notice "a<b and c>d" or a field "<p>" must read exactly so, not as markup.
    const QString text = "Scores: a<b and c>d <p>x</p>";
    QtDialogService dialogs;
    const auto plain = [&](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), text);
    };
    WhileShown<QMessageBox>([&] { dialogs.MessageBox("Error", text, BoxIcon::Error); }, plain);
    WhileShown<QMessageBox>([&] { dialogs.Confirm("Confirm", text); }, plain);
    WhileShown<QMessageBox>([&] { dialogs.YesNoCancel("Confirm", text); }, plain);
    // For the input dialog every child QLabel is checked, not only labelText(), because the prompt
    // is displayed through a label inside the dialog.
    WhileShown<QInputDialog>([&] { dialogs.InputBox("Input Box:", text, QString()); },
                             [&](QInputDialog& dialog) {
                                 EXPECT_EQ(dialog.labelText(), text);
                                 const auto labels = dialog.findChildren<QLabel*>();
                                 ASSERT_FALSE(labels.isEmpty());
                                 for (const QLabel* label : labels)
                                     EXPECT_EQ(label->textFormat(), Qt::PlainText);
                             });
}

// ToQtFilter turns pipe-separated description and pattern pairs into Qt's ";;"-separated filters.
// Each keeps its description with the plain patterns and adds a group in which each suffix letter
// becomes a bracketed upper/lower pair: "*.jpg" gives "*.[jJ][pP][gG]", while digits and "*" stay
// as they are. Semicolons and spaces both separate patterns in the input.
TEST(DialogService, FileDialogsListNamesInEveryLetterCase) {
    const struct {
        QString pipe;
        QString qt;
        QString suffix; // of the first filter
    } conversions[] = {
        {"JPEG Files|*.jpg|24 bits Bitmap Files|*.bmp",
         "JPEG Files (*.jpg) (*.[jJ][pP][gG]);;24 bits Bitmap Files (*.bmp) (*.[bB][mM][pP])",
         "jpg"},
        {"RTF file(*.rtf)|*.rtf", "RTF file(*.rtf) (*.[rR][tT][fF])", "rtf"},
        {"Media|*.mp3;*.MP4 *.ogg",
         "Media (*.mp3 *.MP4 *.ogg) (*.[mM][pP]3 *.[mM][pP]4 *.[oO][gG][gG])", "mp3"},
        {"Everything|*", "Everything (*) (*)", ""},
    };
    for (const auto& c : conversions) {
        EXPECT_EQ(ToQtFilter(c.pipe), c.qt) << c.pipe.toStdString();
        // FilterSuffix reads the first pattern's extension back out of a Qt filter and undoes the
        // letter brackets. The JPEG filter gives "jpg", "*" gives an empty suffix, and
        // "*.[pP][nN][gG] *.gif" gives "png".
        EXPECT_EQ(FilterSuffix(c.qt.section(";;", 0, 0)), c.suffix) << c.pipe.toStdString();
    }
    EXPECT_EQ(FilterSuffix("Pictures (*.[pP][nN][gG] *.gif)"), "png");

    // What the dialogs list in a folder of camera pictures and transcripts.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder holds the same extensions in mixed letter case. "i.jpeg" checks that "*.jpg" does
    // not also match a longer suffix.
    for (const char* name :
         {"a.jpg", "B.JPG", "c.Jpg", "d.bmp", "E.BMP", "f.txt", "g.RTF", "h.Html", "i.jpeg"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QString pipe;
        QString defaultExt;
        QStringList shown;         // the filters as the dialog names them
        QList<QStringList> listed; // per filter
    } dialogs[] = {
        {"JPEG Files|*.jpg|24 bits Bitmap Files|*.bmp",
         "jpg",
         {"JPEG Files (*.jpg)", "24 bits Bitmap Files (*.bmp)"},
         {{"a.jpg", "B.JPG", "c.Jpg"}, {"d.bmp", "E.BMP"}}},
        {"Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|Plain Text (*.txt)|*.txt",
         "rtf",
         {"Rich Text Format (*.rtf)", "Web Page (*.html)", "Plain Text (*.txt)"},
         {{"g.RTF"}, {"h.Html"}, {"f.txt"}}},
    };
    QtDialogService service;
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.pipe.toStdString());
        WhileShown<QFileDialog>(
            [&] { service.OpenFileName(d.pipe, d.defaultExt); },
            [&](QFileDialog& dialog) {
                ASSERT_TRUE(dialog.isVisible()); // Qt's own dialog, not the desktop's
                // fileTypeCombo is the object name of the type list inside Qt's widget dialog. Its
                // items are only the descriptions, without the bracketed group.
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                ASSERT_NE(types, nullptr);
                QStringList shown;
                for (int i = 0; i < types->count(); ++i)
                    shown << types->itemText(i);
                EXPECT_EQ(shown, d.shown);

                auto* model = dialog.findChild<QFileSystemModel*>();
                ASSERT_NE(model, nullptr);
                dialog.setDirectory(folder.path());
                const QStringList filters = dialog.nameFilters();
                ASSERT_EQ(filters.size(), d.listed.size());
                // Each filter is selected in turn, and the model's enabled rows in the folder are
                // compared with that filter's expected files. Both sides are sorted without regard
                // to letter case.
                for (qsizetype f = 0; f < filters.size(); ++f) {
                    dialog.selectNameFilter(filters[f]);
                    const auto listed = [&] {
                        const QModelIndex root = model->index(folder.path());
                        QStringList names;
                        // A name the filter refuses is left out, or shown disabled.
                        for (int row = 0; row < model->rowCount(root); ++row)
                            if (model->flags(model->index(row, 0, root)) & Qt::ItemIsEnabled)
                                names << model->index(row, 0, root).data().toString();
                        names.sort(Qt::CaseInsensitive);
                        return names;
                    };
                    // The model reads the folder on a thread of its own.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == d.listed[f]; }, 5000))
                        << filters[f].toStdString() << ": " << listed().join(' ').toStdString();

                    // The desktop's dialog (GTK's) takes the patterns of the last parentheses
                    // and matches them letter for letter.
                    const QStringList patterns =
                        filters[f].section('(', -1).chopped(1).split(' ', Qt::SkipEmptyParts);
                    // When the bracketed group comes last, as in "(*.[jJ][pP][gG])", QDir with
                    // QDir::CaseSensitive finds a.jpg, B.JPG and c.Jpg but not i.jpeg, just as a
                    // letter-exact matcher would.
                    QStringList matched =
                        QDir(folder.path()).entryList(patterns, QDir::Files | QDir::CaseSensitive);
                    matched.sort(Qt::CaseInsensitive);
                    EXPECT_EQ(matched, d.listed[f]) << filters[f].toStdString();
                }
            });
    }
}

// The suggested name keeps its plain extension, and choosing another type gives that type's
// plain extension, never the pattern the dialog matches in every letter case.
TEST(DialogService, SaveDialogNamesTheFileWithAPlainExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogService service;
    // SaveFileName receives the filters, the default extension and a suggested full path. The name
    // box shows only the file name part.
    WhileShown<QFileDialog>(
        [&] {
            service.SaveFileName("Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html", "rtf",
                                 folder.filePath("Biology 2026-03-09 09-00.rtf"));
        },
        [&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(name, nullptr);
            ASSERT_NE(types, nullptr);
            EXPECT_EQ(name->text(), "Biology 2026-03-09 09-00.rtf");
            // As a click on the list of types delivers it.
            types->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated or textActivated, so both are emitted
            // by hand. The dialog then swaps the name's extension for the chosen type's plain
            // ".html".
            emit types->activated(1);
            emit types->textActivated(types->itemText(1));
            EXPECT_EQ(name->text(), "Biology 2026-03-09 09-00.html");
        });
}

// The password box echoes one asterisk per character, six for a six-letter password, while text()
// keeps what was typed. The focus chain runs first name, last name, password, OK.
TEST(LoginDialog, MasksThePasswordAndAcceptsOnEnter) {
    TForm_Login login;
    EXPECT_EQ(login.objectName(), QStringLiteral("Form_Login"));
    EXPECT_EQ(login.size(), QSize(502, 200));
    login.Edit_Passwd->setText(QStringLiteral("s3cret"));
    EXPECT_EQ(login.Edit_Passwd->displayText(), QStringLiteral("******"));
    EXPECT_EQ(login.Edit_Passwd->text(), QStringLiteral("s3cret"));

    EXPECT_EQ(login.Edit_First->nextInFocusChain(), login.Edit_Last);
    EXPECT_EQ(login.Edit_Last->nextInFocusChain(), login.Edit_Passwd);
    EXPECT_EQ(login.Edit_Passwd->nextInFocusChain(), login.BitBtn_OK);

    login.show();
    // Return pressed in the password field must accept the dialog and hide it. After it is shown
    // again, BitBtn2 must reject it.
    QTest::keyClick(login.Edit_Passwd, Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_FALSE(login.isVisible());

    login.show();
    login.BitBtn2->click();
    EXPECT_EQ(login.result(), QDialog::Rejected);
}

// The course list cannot be edited, so only its listed entries can be chosen. BitBtn1 accepts the
// dialog.
TEST(SelectDialog, OffersAFixedListAndAcceptsOnOk) {
    TForm_Select select;
    EXPECT_EQ(select.objectName(), QStringLiteral("Form_Select"));
    EXPECT_EQ(select.windowTitle(), QStringLiteral("Select:"));
    EXPECT_FALSE(select.ComboBox_Course->isEditable());
    select.show();
    select.BitBtn1->click();
    EXPECT_EQ(select.result(), QDialog::Accepted);
}

// CenteredPosition halves the leftover space with integer division: (1024 - 800) / 2 = 112 and
// (768 - 600) / 2 = 84. One extra screen pixel, (1025 - 800) / 2, still gives 112.
TEST(CenterForm, TruncatesTowardZero) {
    EXPECT_EQ(CenteredPosition(1024, 768, 800, 600).left, 112);
    EXPECT_EQ(CenteredPosition(1024, 768, 800, 600).top, 84);
    EXPECT_EQ(CenteredPosition(1025, 769, 800, 600).left, 112);
    // A window larger than the screen: (-3) / 2 is -1, not -2.
    EXPECT_EQ(CenteredPosition(797, 600, 800, 600).left, -1);
}

// MakeRoomForCaption must leave each dialog opening at least CaptionWidth of its title wide. The
// opening width is measured as the size hint grown to the minimum size. The last check shows that
// this caption measures wider than "Error".
TEST(DialogService, EveryBoxIsAtLeastAsWideAsItsCaption) {
    const QString caption = QStringLiteral("Quorvane Version 4.0");
    QMessageBox box(QMessageBox::NoIcon, caption, QStringLiteral("Hi"), QMessageBox::Ok);
    QInputDialog input;
    input.setWindowTitle(caption);
    // A message box and an input dialog, both cast to QDialog, go through the same check. Their
    // width before the call is printed if a check fails.
    for (QDialog* dialog : {static_cast<QDialog*>(&box), static_cast<QDialog*>(&input)}) {
        // The width it opens with: its own wish, but never under its minimum.
        const auto width = [dialog] {
            return dialog->sizeHint().expandedTo(dialog->minimumSize()).width();
        };
        const int before = width();
        MakeRoomForCaption(*dialog);
        EXPECT_GE(width(), CaptionWidth(caption))
            << dialog->metaObject()->className() << " was " << before;
    }
    EXPECT_GT(CaptionWidth(caption), CaptionWidth(QStringLiteral("Error")));
}

} // namespace
