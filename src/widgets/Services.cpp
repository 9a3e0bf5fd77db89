#include "widgets/Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

int CaptionWidth(const QString& caption) {
    // The window system draws the caption in a bold face of about the program's size, beside
    // the window's icon and its buttons.
    QFont face = QApplication::font();
    face.setBold(true);
    constexpr int Decoration = 160;
    return QFontMetrics(face).horizontalAdvance(caption) + Decoration;
}

void MakeRoomForCaption(QDialog& box) {
    const int wanted = CaptionWidth(box.windowTitle());
    // A message box sizes itself to its text; a spacer across its layout holds it wider.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout());
        grid && qobject_cast<QMessageBox*>(&box))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    else
        box.setMinimumWidth(std::max(box.minimumWidth(), wanted));
}

std::optional<QColor> QtDialogService::ChooseColor(const QString& caption, const QColor& initial) {
    QColorDialog dialog(initial);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

namespace {

// Texts in boxes come from servers and errors as often as from the program; a "<" in them is
// text to show, never markup.
void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    MakeRoomForCaption(box);
}

} // namespace

void QtDialogService::MessageBox(const QString& caption, const QString& text, BoxIcon icon) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case BoxIcon::None:
        break;
    case BoxIcon::Error:
        qtIcon = QMessageBox::Critical;
        break;
    case BoxIcon::Information:
        qtIcon = QMessageBox::Information;
        break;
    case BoxIcon::Question:
        qtIcon = QMessageBox::Question;
        break;
    }
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok);
    ShowAsPlainText(box);
    box.exec();
}

bool QtDialogService::Confirm(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    ShowAsPlainText(box);
    return box.exec() == QMessageBox::Yes;
}

BoxAnswer QtDialogService::YesNoCancel(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    ShowAsPlainText(box);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Cancel;
    }
}

std::optional<QString> QtDialogService::InputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultText) {
    QInputDialog dialog;
    dialog.setWindowTitle(caption);
    MakeRoomForCaption(dialog);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

// "*.jpg" -> "*.[jJ][pP][gG]". File names are compared without regard to case, but the
// desktops' dialogs (GTK's, and Qt's own on a case-sensitive file system) match patterns letter
// for letter, and would hide a camera's IMG_0001.JPG.
QString AnyCasePattern(const QString& pattern) {
    if (pattern.contains(QLatin1Char('[')))
        return pattern; // already spells out its letters
    QString anyCase;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower == upper)
            anyCase += c;
        else
            anyCase += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return anyCase;
}

} // namespace

QString ToQtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QStringList patterns = QString(parts[i + 1])
                                         .replace(QLatin1Char(';'), QLatin1Char(' '))
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // "RTF file(*.rtf)" already shows its pattern; the others show theirs as written.
        if (!description.endsWith(QLatin1Char(')')))
            description += QStringLiteral(" (%1)").arg(patterns.join(QLatin1Char(' ')));
        // The dialogs match only the last parentheses; the dialog hides them (see RunFileDialog)
        // and the desktop's dialog names the filter by the text before the first.
        QStringList anyCase;
        for (const QString& pattern : patterns)
            anyCase << AnyCasePattern(pattern);
        filters << QStringLiteral("%1 (%2)").arg(description, anyCase.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QString FilterSuffix(const QString& qtFilter) {
    // The first pattern's extension, spelled in either form: "*.rtf" or "*.[rR][tT][fF]".
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.((?:\\w|\\[\\w+\\])+)"));
    static const QRegularExpression letterChoice(QStringLiteral("\\[(\\w)\\w*\\]"));
    return firstPattern.match(qtFilter).captured(1).replace(letterChoice, QStringLiteral("\\1"));
}

namespace {

QString RunFileDialog(QFileDialog::AcceptMode mode, const QString& filter, const QString& ext,
                      const QString& start = {}) {
    QFileDialog dialog;
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!start.isEmpty()) {
        const QFileInfo where(start);
        dialog.setDirectory(where.absolutePath());
        dialog.selectFile(where.fileName());
    }
    dialog.setNameFilter(ToQtFilter(filter));
    dialog.setDefaultSuffix(ext);
    // A name typed without an extension takes that of the type chosen in the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, ext](const QString& filter) {
                         const QString suffix = FilterSuffix(filter);
                         dialog.setDefaultSuffix(suffix.isEmpty() ? ext : suffix);
                     });
    // The dialog gives a name with an extension that of the chosen type, taken from its pattern:
    // "[rR][tT][fF]", which is no extension for a file. The name gets the plain one.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        const auto plainExtension = [name] {
            const QString typed = name->text();
            const QString pattern = QFileInfo(typed).suffix();
            const QString plain = FilterSuffix(QStringLiteral("*.") + pattern);
            if (pattern.contains(QLatin1Char('[')) && !plain.isEmpty() && plain != pattern)
                name->setText(typed.chopped(pattern.size()) + plain);
        };
        plainExtension();
        QObject::connect(name, &QLineEdit::textChanged, name, plainExtension);
    }
    // Saving over an existing file is what the teacher chose; the dialog does not ask again.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog would show the patterns for every letter case too (see ToQtFilter).
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtDialogService::OpenFileName(const QString& filter, const QString& defaultExt) {
    return RunFileDialog(QFileDialog::AcceptOpen, filter, defaultExt);
}

QString QtDialogService::SaveFileName(const QString& filter, const QString& defaultExt,
                                      const QString& suggestedName) {
    const QString settings = SaveFoldersFile();
    const QString path = RunFileDialog(QFileDialog::AcceptSave, filter, defaultExt,
                                       SaveDialogStart(suggestedName, settings));
    if (!path.isEmpty())
        RememberSaveFolder(path, settings);
    return path;
}

namespace {
const char LastFolderKey[] = "SaveDialog/LastFolder";
} // namespace

QString SaveFoldersFile() {
    // The program's subfolder of the configuration folder, where an installed copy also finds
    // its config_teacher.ini; the folders go into a file of their own.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvane/folders.ini");
}

QString SaveDialogStart(const QString& suggestedName, const QString& settingsFile) {
    QString folder = QSettings(settingsFile, QSettings::IniFormat)
                         .value(QLatin1String(LastFolderKey))
                         .toString();
    // A folder since removed, or a stick since taken out, is no place to start.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return suggestedName.isEmpty() ? folder : QDir(folder).filePath(suggestedName);
}

void RememberSaveFolder(const QString& savedFile, const QString& settingsFile) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QLatin1String(LastFolderKey), QFileInfo(savedFile).absolutePath());
}

QString SavedToText(const QString& path) {
    //: In the status bar after a save: %1 is the file saved.
    return QCoreApplication::translate("Services", "Saved to %1")
        .arg(QDir::toNativeSeparators(path));
}

int QtDialogService::ExecDialog(QDialog& dialog) {
    return dialog.exec();
}

void EventLoopEnder::EndProgram() {
    // Queued, so the handler that decided to end finishes first; exit() rather than quit()
    // because quit() would try to close the windows and ask about the transcript.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
