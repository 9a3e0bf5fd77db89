#pragma once

// The controls of the instant-message group of the "Chatting Room" page, under their fixed names.
// The page builder fills them; the chat controller works them.

#include "widgets/Services.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class QToolButton;
class TranscriptFindBar;

struct ChatControls {
    QGroupBox* GroupBox5 = nullptr;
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
    // Finding in the transcript.
    TranscriptFindBar* FindBar_Transcript = nullptr;
    QAction* Action_Find = nullptr;         // Ctrl+F
    QAction* Action_FindNext = nullptr;     // F3
    QAction* Action_FindPrevious = nullptr; // Shift+F3
};

// Builds the instant-message group and names its controls (chat/ChatPage.cpp).
QGroupBox* BuildInstantMessageGroup(ChatControls& f);
