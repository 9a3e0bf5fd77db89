#include "questions/QuestionsPanel.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using LayoutKit::Named;

namespace {

constexpr int PanelWidth = 280;
constexpr int Gap = 4;

// The button stands out while someone has waited too long, in the colours the quick poll uses
// for something that wants the teacher's eye.
const QString ButtonStyle = QStringLiteral(
    "QToolButton { padding: 1px 6px; }"
    "QToolButton[alert=\"true\"] { background: #D03B3B; color: white; font-weight: bold;"
    " border: 1px solid #8E1F1F; border-radius: 3px; }");

} // namespace

StudentListView::StudentListView(QWidget* parent) : QListView(parent) {
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setUniformItemSizes(true);
    // A row is cut at the list's edge with an ellipsis, never scrolled sideways: the name and
    // the minutes come first, and the whole row is its tooltip.
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(Adjust);
    Menu = new QMenu(this);
}

void StudentListView::OpenMenuAtCurrentRow() {
    QRect row = visualRect(currentIndex());
    if (!row.isValid())
        row = QRect(0, 0, viewport()->width(), 0);
    Menu->popup(viewport()->mapToGlobal(row.bottomLeft()));
}

void StudentListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        OpenMenuAtCurrentRow();
        event->accept();
        return;
    }
    // Escape closes the panel; the list would take it for the start of a name to look for.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // The menu's actions take their keys here, not through the window's shortcuts: Enter and
    // Delete mean other things everywhere else, and keypad Enter is Enter all the same.
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (QAction* action : Menu->actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            event->accept();
            return;
        }
    QListView::keyPressEvent(event);
}

void StudentListView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        OpenMenuAtCurrentRow();
        return;
    }
    const QModelIndex row = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!row.isValid())
        return;
    setCurrentIndex(row);
    Menu->popup(event->globalPos());
}

QuestionsPanel::QuestionsPanel(QWidget* host) : QFrame(host), host_(host) {
    setObjectName(QStringLiteral("Panel_Questions"));
    setAccessibleName(tr("Questions"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    hide();

    Action_Questions = LayoutKit::NamedAction(this, "Action_Questions", tr("Questions"));
    Action_Questions->setCheckable(true);
    Action_Questions->setShortcut(QKeySequence(Qt::Key_F9));
    Action_Questions->setShortcutContext(Qt::WindowShortcut);
    Button_Questions = Named(new QToolButton, "Button_Questions");
    Button_Questions->setDefaultAction(Action_Questions);
    Button_Questions->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button_Questions->setFocusPolicy(Qt::TabFocus);
    Button_Questions->setStyleSheet(ButtonStyle);
    // It sits at the right end of the status line, whose height is fixed.
    Button_Questions->setMaximumHeight(22);
    connect(Action_Questions, &QAction::toggled, this, &QuestionsPanel::ShowPanel);

    const auto withKeys = [this](const char* name, const QString& caption, QKeySequence key,
                                 QKeySequence other = {}) {
        QAction* action = LayoutKit::NamedAction(this, name, caption);
        // Shown in the row's menu; the list takes the keys itself (StudentListView).
        action->setShortcuts(other.isEmpty() ? QList<QKeySequence>{key}
                                             : QList<QKeySequence>{key, other});
        action->setEnabled(false);
        return action;
    };
    //: On a waiting student's row: write to them in the chat.
    Action_AnswerQuestion = withKeys("Action_AnswerQuestion", tr("Answer"),
                                     QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter));
    //: On a waiting student's row: take them off the list without writing to them.
    Action_DismissQuestion =
        withKeys("Action_DismissQuestion", tr("Done"), QKeySequence(Qt::Key_Delete));
    //: On a quiet student's row: write to them in the chat.
    Action_WriteToQuiet = withKeys("Action_WriteToQuiet", tr("Write to"),
                                   QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter));
    //: On a quiet student's row: the teacher has seen them; off the list until quiet again.
    Action_SeenQuiet = withKeys("Action_SeenQuiet", tr("Seen"), QKeySequence(Qt::Key_Delete));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    Label_Questions = Named(new QLabel(tr("&Waiting for you")), "Label_Questions");
    column->addWidget(Label_Questions);
    ListBox_Questions = AddList("ListBox_Questions", Label_Questions, Action_AnswerQuestion,
                                Action_DismissQuestion);
    column->addWidget(ListBox_Questions, 3);
    Label_Quiet = Named(new QLabel, "Label_Quiet");
    column->addWidget(Label_Quiet);
    ListBox_Quiet = AddList("ListBox_Quiet", Label_Quiet, Action_WriteToQuiet, Action_SeenQuiet);
    column->addWidget(ListBox_Quiet, 2);
    SetWaitingSummary(QString(), false);

    host_->installEventFilter(this);
    Dock();
}

StudentListView* QuestionsPanel::AddList(const char* name, QLabel* label, QAction* enter,
                                         QAction* remove) {
    auto* list = Named(new StudentListView(this), name);
    label->setBuddy(list);
    list->Menu->addAction(enter);
    list->Menu->addAction(remove);
    return list;
}

QList<QAction*> QuestionsPanel::WindowActions() const {
    return {Action_Questions};
}

void QuestionsPanel::ShowPanel(bool shown) {
    if (Action_Questions->isChecked() != shown)
        Action_Questions->setChecked(shown); // comes back here through toggled
    // Asked of the panel itself: a window not shown yet shows none of its children.
    if (shown == !isHidden())
        return;
    if (shown) {
        Dock();
        show();
        raise();
        if (!ListBox_Questions->currentIndex().isValid() && ListBox_Questions->model() &&
            ListBox_Questions->model()->rowCount() > 0)
            ListBox_Questions->setCurrentIndex(ListBox_Questions->model()->index(0, 0));
        ListBox_Questions->setFocus(Qt::ShortcutFocusReason);
    } else {
        const bool hadFocus = isAncestorOf(QApplication::focusWidget());
        hide();
        if (hadFocus)
            Button_Questions->setFocus(Qt::OtherFocusReason);
    }
}

void QuestionsPanel::SetWaitingSummary(const QString& summary, bool alert) {
    Action_Questions->setText(summary.isEmpty() ? tr("Questions") : summary);
    Button_Questions->setAccessibleName(Action_Questions->text());
    Action_Questions->setToolTip(
        alert ? tr("Someone has waited too long. Show or hide the waiting students (F9)")
              : tr("Show or hide the waiting students (F9)"));
    if (alert == alert_)
        return;
    alert_ = alert;
    Button_Questions->setProperty("alert", alert);
    // A style sheet reads a property only when the widget is polished again.
    Button_Questions->style()->unpolish(Button_Questions);
    Button_Questions->style()->polish(Button_Questions);
}

void QuestionsPanel::SetQuietCount(int count) {
    //: The heading of the list of quiet students, with how many it holds.
    Label_Quiet->setText(tr("&Quiet (%1)").arg(count));
}

bool QuestionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        Dock();
    return QFrame::eventFilter(watched, event);
}

void QuestionsPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        ShowPanel(false);
        return;
    }
    QFrame::keyPressEvent(event);
}

void QuestionsPanel::Dock() {
    // Below the pages' tab row, along the right edge of the page.
    int top = Gap;
    if (auto* pages = qobject_cast<QTabWidget*>(host_))
        top = pages->tabBar()->geometry().bottom() + 1 + Gap;
    const int width = std::min(PanelWidth, host_->width() - 2 * Gap);
    setGeometry(host_->width() - width - Gap, top, width, std::max(0, host_->height() - top - Gap));
    raise();
}
