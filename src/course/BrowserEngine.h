#pragma once

// What the browser engine does for the pages: browser views and the lesson report's printing.
// The pages link no engine (it is large and starts slowly); the program hands its one in
// (browser/WebEngine.h). Pages given none make no view, keep addresses waiting and print
// nothing: the features' own tests and the fuzz targets run so, without the engine.

#include <QObject>
#include <QString>

#include <memory>

class QUrl;
class QWidget;

// Prints a report written as an HTML file into a PDF file, in the background. One print at a
// time: a new one drops the one under way, which then reports nothing.
class ReportPrinter : public QObject {
    Q_OBJECT

public:
    // What a failed print came to.
    enum class Failure {
        NotLaidOut, // the HTML file could not be loaded
        NotPrinted, // the engine made no document of it
        NotWritten, // the document could not be written at the path
    };
    Q_ENUM(Failure)

    using QObject::QObject;
    // Lays out `htmlFile` and writes it, whole or not at all, to `pdfPath`.
    virtual void Print(const QString& htmlFile, const QString& pdfPath) = 0;

signals:
    void Printed(const QString& pdfPath);
    // `detail` is the writer's error text where the document could not be written.
    void Failed(const QString& pdfPath, ReportPrinter::Failure failure, const QString& detail);
};

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    // A new browser view, which opens no windows and answers no page's dialogs; it shows nothing
    // until sent somewhere.
    virtual QWidget* MakeView() = 0;
    // Sends `view`, one this engine made, to `url`.
    virtual void Load(QWidget* view, const QUrl& url) = 0;
    virtual std::unique_ptr<ReportPrinter> MakePrinter() = 0;
};
