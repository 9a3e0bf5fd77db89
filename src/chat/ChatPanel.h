#pragma once

// The instant-message group of the "Chatting Room" page: it builds itself and keeps its controls
// and actions under their fixed names; the chat controller works them.

#include "widgets/Services.h"

#include <QGroupBox>
#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;
class TranscriptFindBar;

class ChatPanel : public QGroupBox {
public:
    ChatPanel();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QTextEdit* Memo_msg = nullptr; // the transcript
    QComboBox* ComboBox_Online = nullptr;
    QLabel* Color = nullptr;
    QComboBox* ColorBox = nullptr;
    QCheckBox* chb_Audio = nullptr;
    QTextEdit* Memo_SendMsg = nullptr;
    QToolButton* SpeedButton2 = nullptr; // Clear
    QToolButton* SpeedButton3 = nullptr; // Send (Ctrl+S)
    QToolButton* SpeedButton5 = nullptr; // Save
    QAction* Action_ClearMsg = nullptr;
    QAction* Action_SendMsg = nullptr;
    QAction* Action_Record = nullptr;
    FileDialogSettings SaveDialog;
    // Finding in the transcript (the controller adds them).
    TranscriptFindBar* FindBar_Transcript = nullptr;
    QAction* Action_Find = nullptr;         // Ctrl+F
    QAction* Action_FindNext = nullptr;     // F3
    QAction* Action_FindPrevious = nullptr; // Shift+F3
};

// The transcript's three forms for a save dialog, RTF first: the chat's Save and the lessons
// window's export offer the same.
FileDialogSettings TranscriptSaveDialog();
