#pragma once

// The report's actions under their fixed names, offered by the window whichever page shows. The
// report itself has a window of its own (Form_Report), so the bar above the browser stays
// hidden: the browser page shows course material only.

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
