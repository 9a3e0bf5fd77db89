#pragma once

// The lesson report in a window of its own: what the teacher looks at while the lesson runs,
// which course material pushed into the browser page never replaces. Ctrl+R makes it afresh;
// it is kept as a PDF or a web page, with or without the whole transcript.
//
// The window only shows: its controller makes the report, asks where to keep it and writes it.

#include <QWidget>

class BrowserEngine;
class LazyBrowser;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QUrl;

class Form_Report : public QWidget {
    Q_OBJECT

public:
    // A window over `owner`, which closes with it; the report is shown through `engine` (with
    // none, it waits unseen).
    Form_Report(QWidget* owner, BrowserEngine* engine);

    // Shows the report in `file` under `title` and brings the window forward.
    void ShowReport(const QString& title, const QUrl& file);
    // While a PDF is printed the bar runs and the buttons wait; `text` tells what happens.
    void ShowPrinting(bool printing, const QString& text);
    // What the last save came to.
    void ShowStatus(const QString& text);
    // Whether the report holds the whole transcript, and the choice made for the teacher until
    // the teacher makes one.
    bool WholeTranscript() const;
    void SuggestWholeTranscript(bool whole);

    LazyBrowser* Browser_Report = nullptr;
    QCheckBox* CheckBox_WholeTranscript = nullptr;
    QPushButton* Button_SaveReportPdf = nullptr;
    QPushButton* Button_SaveReportPage = nullptr;
    QProgressBar* Progress_Printing = nullptr;
    QLabel* Label_Status = nullptr;

signals:
    // The teacher turned the check box: the report is to be made again.
    void TranscriptChoiceChanged();

private:
    bool transcriptChosen_ = false;
};
