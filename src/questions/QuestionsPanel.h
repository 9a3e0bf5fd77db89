#pragma once

// The students waiting for the teacher and the students gone quiet, as a small panel docked at
// the right edge of the pages, over whichever page shows, and the button (at the right end of
// the status line) that shows and hides it and says how many wait. The pages and the window
// keep their size: the panel covers the right part of a page only while the teacher has it
// open.
//
// Both lists take the arrows, Enter (write to the student), Delete (done with them) and the
// menu key; the questions controller works them.

#include <QFrame>
#include <QListView>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

// A list of students: Enter and Delete run the list's own actions (see QuestionsPanel), the
// menu key and the right button open its menu at the row.
class StudentListView : public QListView {
    Q_OBJECT

public:
    explicit StudentListView(QWidget* parent = nullptr);
    QMenu* Menu = nullptr;
    // Opens the menu at the current row, as the menu key does.
    void OpenMenuAtCurrentRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class QuestionsPanel : public QFrame {
    Q_OBJECT

public:
    // Docked inside `host` (the pages): it follows the host's size and sits below its tab row.
    explicit QuestionsPanel(QWidget* host);

    // At the right end of the status line; the window places it there.
    QToolButton* Button_Questions = nullptr;
    QAction* Action_Questions = nullptr; // shows or hides the panel, F9

    QLabel* Label_Questions = nullptr;
    StudentListView* ListBox_Questions = nullptr;
    QAction* Action_AnswerQuestion = nullptr;  // Enter, a double click
    QAction* Action_DismissQuestion = nullptr; // Delete, "Done"
    QLabel* Label_Quiet = nullptr;
    StudentListView* ListBox_Quiet = nullptr;
    QAction* Action_WriteToQuiet = nullptr; // Enter, a double click
    QAction* Action_SeenQuiet = nullptr;    // Delete: seen, off the list until quiet again

    // Shows the panel over the page with the focus in the waiting list, or hides it and gives
    // the focus back to the button.
    void ShowPanel(bool shown);
    // The button's caption and accessible name ("3 waiting"); `alert` marks it while someone
    // has waited too long.
    void SetWaitingSummary(const QString& summary, bool alert);
    bool Alerted() const { return alert_; }
    // The quiet list's heading with how many it holds.
    void SetQuietCount(int count);

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Dock();
    StudentListView* AddList(const char* name, QLabel* label, QAction* enter, QAction* remove);

    QWidget* host_;
    bool alert_ = false;
};
