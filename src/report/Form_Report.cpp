/*
 * Lays out the report window: a browser above a row with the transcript check box and two save
 * buttons, and below them a status line with a busy bar. The controller drives the window through
 * ShowReport, ShowPrinting and ShowStatus, and reads WholeTranscript. The window itself keeps only
 * whether the teacher has clicked the check box. That flag decides whether later suggestions may
 * still change the box.
 */
#include "report/Form_Report.h"

#include "course/LazyBrowser.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Form_Report::Form_Report(QWidget* owner, BrowserEngine* engine) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("Form_Report"));
    setWindowTitle(tr("Lesson report"));
    resize(960, 760);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 6);
    column->setSpacing(6);
    Browser_Report = new LazyBrowser(this);
    Browser_Report->setObjectName(QStringLiteral("Browser_Report"));
    Browser_Report->setAccessibleName(tr("Lesson report"));
    Browser_Report->SetEngine(engine);
    column->addWidget(Browser_Report, 1);

    auto* buttons = new QHBoxLayout;
    CheckBox_WholeTranscript = new QCheckBox(tr("Include the whole &transcript"), this);
    CheckBox_WholeTranscript->setObjectName(QStringLiteral("CheckBox_WholeTranscript"));
    Button_SaveReportPdf = new QPushButton(tr("Save as &PDF..."), this);
    Button_SaveReportPdf->setObjectName(QStringLiteral("Button_SaveReportPdf"));
    Button_SaveReportPage = new QPushButton(tr("Save as &Web Page..."), this);
    Button_SaveReportPage->setObjectName(QStringLiteral("Button_SaveReportPage"));
    buttons->addWidget(CheckBox_WholeTranscript);
    buttons->addStretch(1);
    buttons->addWidget(Button_SaveReportPdf);
    buttons->addWidget(Button_SaveReportPage);
    column->addLayout(buttons);

    auto* status = new QHBoxLayout;
    Label_Status = new QLabel(this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    Label_Status->setTextFormat(Qt::PlainText);
    // A busy bar: the engine says nothing of how far it got.
    Progress_Printing = new QProgressBar(this);
    Progress_Printing->setObjectName(QStringLiteral("Progress_Printing"));
    Progress_Printing->setRange(0, 0);
    Progress_Printing->setMaximumWidth(160);
    Progress_Printing->setAccessibleName(tr("Printing"));
    Progress_Printing->hide();
    status->addWidget(Label_Status, 1);
    status->addWidget(Progress_Printing);
    column->addLayout(status);

    // Only the teacher's own click is a choice; the suggestion for a long lesson is not.
    connect(CheckBox_WholeTranscript, &QCheckBox::clicked, this, [this] {
        // clicked fires only on a user's click, not on setChecked, so suggestions never set this
        // flag. Once set, it stays set for the life of the window.
        transcriptChosen_ = true;
        emit TranscriptChoiceChanged();
    });
}

void Form_Report::ShowReport(const QString& title, const QUrl& file) {
    setWindowTitle(title);
    // The report loads before the window is shown. raise and activateWindow also bring forward a
    // window that is already open.
    Browser_Report->Load(file);
    show();
    raise();
    activateWindow();
}

void Form_Report::ShowPrinting(bool printing, const QString& text) {
    Progress_Printing->setVisible(printing);
    // Only the PDF button waits; the web page can still be saved while printing runs.
    Button_SaveReportPdf->setEnabled(!printing);
    Label_Status->setText(text);
}

void Form_Report::ShowStatus(const QString& text) {
    Label_Status->setText(text);
}

bool Form_Report::WholeTranscript() const {
    return CheckBox_WholeTranscript->isChecked();
}

void Form_Report::SuggestWholeTranscript(bool whole) {
    // Ignored after any click by the teacher, even a click that left the box as the suggestion had
    // set it.
    if (!transcriptChosen_)
        CheckBox_WholeTranscript->setChecked(whole);
}
