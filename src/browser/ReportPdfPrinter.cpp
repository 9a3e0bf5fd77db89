#include "browser/ReportPdfPrinter.h"

#include "common/SafeFile.h"
#include "report/LessonReport.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QUrl>
#include <QWebEnginePage>
#include <QtConcurrent/QtConcurrentRun>

ReportPdfPrinter::ReportPdfPrinter() = default;
ReportPdfPrinter::~ReportPdfPrinter() {
    // A page may answer as it goes: the answer is for no print any more.
    ++print_;
    page_.reset();
}

void ReportPdfPrinter::Print(const QString& htmlFile, const QString& pdfPath) {
    const quint64 print = ++print_;
    // The page of a print under way goes once its signal is over (this may run inside it); what
    // it still answers is for no print any more.
    if (page_)
        page_.release()->deleteLater();
    page_ = std::make_unique<QWebEnginePage>();
    QWebEnginePage* page = page_.get();
    connect(page, &QWebEnginePage::loadFinished, this, [this, page, pdfPath, print](bool loaded) {
        if (print != print_)
            return;
        if (!loaded) {
            emit Failed(pdfPath, Failure::NotLaidOut, QString());
            return;
        }
        page->printToPdf(
            [this, pdfPath, print](const QByteArray& pdf) {
                if (print != print_)
                    return;
                if (pdf.isEmpty()) {
                    emit Failed(pdfPath, Failure::NotPrinted, QString());
                    return;
                }
                // The disk may take a while (the file is made durable): not on the window's
                // thread. The job holds only its own copies, so it may outlive the printer.
                auto* written = new QFutureWatcher<QString>(this);
                connect(written, &QFutureWatcher<QString>::finished, this,
                        [this, written, pdfPath, print] {
                            written->deleteLater();
                            if (print != print_)
                                return;
                            const QString error = written->result();
                            if (error.isEmpty())
                                emit Printed(pdfPath);
                            else
                                emit Failed(pdfPath, Failure::NotWritten, error);
                        });
                written->setFuture(
                    QtConcurrent::run([pdfPath, pdf] { return WriteFileSafely(pdfPath, pdf); }));
            },
            LessonReportPageLayout(QLocale()));
    });
    page->load(QUrl::fromLocalFile(htmlFile));
}
