#pragma once

// The actions and the browser bar of the lesson report, under their fixed names.

class QAction;
class QFrame;

struct LessonReportControls {
    QAction* Action_LessonReport = nullptr; // "Lesson Report...", Ctrl+R
    QAction* Action_SaveReportPdf = nullptr;
    QAction* Action_SaveReportPage = nullptr;
    QFrame* Panel_ReportBar = nullptr; // above the browser while it shows the report
};

// The bar with the two ways to keep the report shown in the browser.
QFrame* BuildReportBar(LessonReportControls& f);
