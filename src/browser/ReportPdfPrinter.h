#pragma once

// The lesson report printed to PDF by the browser engine, for the report window and the lessons
// window alike. A page of its own, which needs no display, lays the report out; the engine
// prints in the background and hands the document over, which is then written on a worker
// thread like every other saved document: whole or not at all, with the permissions the
// teacher's umask gives (a file the engine writes itself is readable by the teacher alone).

#include "course/BrowserEngine.h"

#include <memory>

class QWebEnginePage;

class ReportPdfPrinter : public ReportPrinter {
    Q_OBJECT

public:
    ReportPdfPrinter();
    ~ReportPdfPrinter() override;

    void Print(const QString& htmlFile, const QString& pdfPath) override;

private:
    std::unique_ptr<QWebEnginePage> page_;
    // Counts the prints, so a write finishing after a newer print began is not reported.
    quint64 print_ = 0;
};
