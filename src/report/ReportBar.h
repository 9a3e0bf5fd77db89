#pragma once

// The bar above the browser while it shows the lesson report, with the two ways to keep it, and
// the report's actions, under their fixed names.

#include <QFrame>
#include <QList>

class QAction;

class ReportBar : public QFrame {
public:
    ReportBar();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_LessonReport = nullptr;  // "Lesson Report...", Ctrl+R
    QAction* Action_LessonArchive = nullptr; // "Lesson Archive...", Ctrl+L: the lessons window
    QAction* Action_SaveReportPdf = nullptr;
    QAction* Action_SaveReportPage = nullptr;
};
