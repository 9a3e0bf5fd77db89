#pragma once

// The side effects that tests must script: modal boxes and dialogs, ending the program, the
// speech engine and the millisecond clock. The window and its features reach them only through
// these interfaces; the real implementations are the defaults.

#include "common/WaitWithEvents.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;

// Where an open or save dialog starts: its filter ("Description|*.ext|...") and default
// extension.
struct FileDialogSettings {
    QString Filter;
    QString DefaultExt;
};

enum class BoxIcon { None, Error, Information, Question };
enum class BoxAnswer { Yes, No, Cancel };

class DialogService {
public:
    virtual ~DialogService() = default;
    // A modal box with only an OK button.
    virtual void MessageBox(const QString& caption, const QString& text, BoxIcon icon) = 0;
    // A modal box with Yes and No; true only for Yes.
    virtual bool Confirm(const QString& caption, const QString& text) = 0;
    // A modal question with a question icon and Yes, No and Cancel; closing it is Cancel.
    virtual BoxAnswer YesNoCancel(const QString& caption, const QString& text) = 0;
    // The one-line input box; nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) = 0;
    // Open and save file dialogs; an empty string when cancelled. The filter uses the
    // "Description|*.ext|Description|*.ext" form. A save dialog offers `suggestedName` (a name
    // without a folder) in the folder the teacher saved into last, or in Documents.
    virtual QString OpenFileName(const QString& filter, const QString& defaultExt) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& defaultExt,
                                 const QString& suggestedName = {}) = 0;
    // Shows one of the program's own dialogs modally and returns its QDialog result.
    virtual int ExecDialog(QDialog& dialog) = 0;
    // The colour dialog, starting at `initial`; nullopt when cancelled.
    virtual std::optional<QColor> ChooseColor(const QString& caption, const QColor& initial) = 0;
};

class ProgramEnder {
public:
    virtual ~ProgramEnder() = default;
    // Tells the event loop to stop once the current handler has returned.
    virtual void EndProgram() = 0;
};

// Opens a document, program or address with the desktop's default action.
class ShellService {
public:
    virtual ~ShellService() = default;
    // The show mode (5 shown, 6 minimised) is kept for the callers' sake; the desktop decides.
    virtual void OpenWithShell(const QString& target, int showMode) = 0;
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts reading the text aloud and returns at once; the engine speaks in the background.
    virtual void Speak(const QString& text) = 0;
};

class SpeechEngineFactory {
public:
    virtual ~SpeechEngineFactory() = default;
    // A working engine, or null when this machine has none.
    virtual std::unique_ptr<SpeechEngine> Create() = 0;
};

struct Services {
    std::shared_ptr<DialogService> dialogs;
    std::shared_ptr<ProgramEnder> ender;
    std::shared_ptr<ShellService> shell;
    std::shared_ptr<SpeechEngineFactory> speech;
    TickSource ticks;
    // The local date and time, for what the teacher reads as clock times (the attendance report).
    std::function<QDateTime()> now;
    // Folder of the program files (config_teacher.ini, the face-image store); empty means the
    // folder of the executable, or the user's folders when no configuration stands beside it.
    QString appPath;
    // A configuration file named on the command line; the face-image store then lives beside it.
    QString configFile;
    // Address of the D-Bus bus on which the messenger link runs; empty means the session bus.
    QString desktopBusAddress;
};

class QtDialogService : public DialogService {
public:
    void MessageBox(const QString& caption, const QString& text, BoxIcon icon) override;
    bool Confirm(const QString& caption, const QString& text) override;
    BoxAnswer YesNoCancel(const QString& caption, const QString& text) override;
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    QString OpenFileName(const QString& filter, const QString& defaultExt) override;
    QString SaveFileName(const QString& filter, const QString& defaultExt,
                         const QString& suggestedName = {}) override;
    int ExecDialog(QDialog& dialog) override;
    std::optional<QColor> ChooseColor(const QString& caption, const QColor& initial) override;
};

class EventLoopEnder : public ProgramEnder {
public:
    void EndProgram() override;
};

// The download page of the speech engine the program uses, for the hint shown when it is missing.
inline constexpr char SpeechEngineDownloadPage[] = "http://www.festvox.org/flite/download.html";

// How wide a window must be for the window system to show `caption` whole, and a box made at
// least that wide: a caption cut short ("Quo... n 4.0") tells the teacher nothing.
int CaptionWidth(const QString& caption);
void MakeRoomForCaption(QDialog& box);

// The file that remembers, for this user, the folder saved into last: the program's own file in
// the user's configuration folder (the classroom's configuration is never written).
QString SaveFoldersFile();
// Where a save dialog starts: `suggestedName` in the folder remembered in `settingsFile` while
// it is still there, otherwise in the user's Documents folder (the home folder without one).
QString SaveDialogStart(const QString& suggestedName, const QString& settingsFile);
// Remembers the folder of `savedFile` for the next save dialog.
void RememberSaveFolder(const QString& savedFile, const QString& settingsFile);
// What the status bar says after a file was saved at `path`.
QString SavedToText(const QString& path);

// "JPEG Files|*.jpg|Bitmaps|*.bmp" -> "JPEG Files (*.jpg) (*.[jJ][pP][gG]);;Bitmaps (*.bmp)
// (*.[bB][mM][pP])": each filter keeps its text as shown and matches names in every letter case.
QString ToQtFilter(const QString& pipeFilter);

// The extension of the first pattern of one Qt filter: "Web Page (*.html)" -> "html",
// "X (*.[jJ][pP][gG])" -> "j" "p" "g" -> "jpg".
QString FilterSuffix(const QString& qtFilter);
