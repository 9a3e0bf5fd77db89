/*
 * Builds the report bar and the four report actions. Each action is made under its fixed object
 * name, with a caption translated in the "TForm_Main" context. The bar never shows; WindowActions
 * hands the actions to the window, which offers them on every page.
 */
#include "report/ReportBar.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCoreApplication>

using LayoutKit::NamedAction;

ReportBar::ReportBar() {
    setObjectName(QStringLiteral("Panel_ReportBar"));
    // The actions' captions are translated with the window's other texts.
    Action_LessonReport = NamedAction(
        this, "Action_LessonReport", QCoreApplication::translate("TForm_Main", "Lesson Report..."));
    Action_LessonReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The shortcut answers whenever the window is active, not only when the bar has focus.
    Action_LessonReport->setShortcutContext(Qt::WindowShortcut);
    Action_LessonArchive =
        NamedAction(this, "Action_LessonArchive",
                    QCoreApplication::translate("TForm_Main", "Lesson Archive..."));
    Action_LessonArchive->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Action_LessonArchive->setShortcutContext(Qt::WindowShortcut);
    Action_SaveReportPdf = NamedAction(this, "Action_SaveReportPdf",
                                       QCoreApplication::translate("TForm_Main", "Save as PDF..."));
    Action_SaveReportPage =
        NamedAction(this, "Action_SaveReportPage",
                    QCoreApplication::translate("TForm_Main", "Save as Web Page..."));

    // Only the actions are used. The bar stays hidden because the report opens in a window of its
    // own.
    hide();
}

QList<QAction*> ReportBar::WindowActions() const {
    return {Action_LessonReport, Action_LessonArchive, Action_SaveReportPdf, Action_SaveReportPage};
}
