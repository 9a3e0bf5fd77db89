// Finding text in the transcript: Ctrl+F on the chat page opens the find bar, F3 and Shift+F3
// step through the matches.

#include "chat/TranscriptFindBar.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QTabWidget>
#include <QTextEdit>

void TForm_Main::CreateFindBar() {
    // The page builder makes the transcript a box with room for the bar.
    FindBar_Transcript = new TTranscriptFindBar(qobject_cast<TTranscriptEdit*>(Memo_msg));
    const struct {
        QAction*& action;
        const char* name;
        const char* text;
        QKeySequence keys;
        void (TTranscriptFindBar::*step)();
    } actions[] = {
        {Action_Find, "Action_Find", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F),
         &TTranscriptFindBar::Open},
        {Action_FindNext, "Action_FindNext", "Find Next", QKeySequence(Qt::Key_F3),
         &TTranscriptFindBar::Next},
        {Action_FindPrevious, "Action_FindPrevious", "Find Previous",
         QKeySequence(Qt::SHIFT | Qt::Key_F3), &TTranscriptFindBar::Previous},
    };
    for (const auto& a : actions) {
        a.action = new QAction(QString::fromLatin1(a.text), this);
        a.action->setObjectName(QString::fromLatin1(a.name));
        a.action->setShortcut(a.keys);
        // Wherever the focus is while the chat page shows (the page's tab, say); the other
        // pages have no transcript.
        a.action->setShortcutContext(Qt::WindowShortcut);
        addAction(a.action);
        connect(a.action, &QAction::triggered, FindBar_Transcript, [this, step = a.step] {
            if (PageControl_Main->currentWidget() == ts_ChatingRoom)
                (FindBar_Transcript->*step)();
        });
    }
}
