/*
 * Builds a small form asking for a course and a span of days, which the caller reads back through
 * Course, From and Until once the dialog is accepted. The Save button is enabled only while the
 * list has a course and the first day is not after the last. That check runs once at construction
 * and again on each date change. Each widget carries an object name equal to its member's name.
 */
#include "lessons/TermAttendanceDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

TermAttendanceDialog::TermAttendanceDialog(const QStringList& courses, const QDate& from,
                                           const QDate& until, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Form_TermAttendance"));
    setWindowTitle(tr("Term Attendance"));
    auto* form = new QFormLayout(this);

    ComboBox_Course = new QComboBox(this);
    ComboBox_Course->setObjectName(QStringLiteral("ComboBox_Course"));
    // With an empty list the combo stays empty, Course() returns an empty string and Save never
    // enables.
    ComboBox_Course->addItems(courses);
    // Keeps the box at least 24 characters wide however short the course names are.
    ComboBox_Course->setMinimumContentsLength(24);
    form->addRow(tr("&Course:"), ComboBox_Course);

    const auto dateEdit = [this](const char* name, const QDate& day) {
        auto* edit = new QDateEdit(day, this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        // A fixed year-month-day form whatever the locale.
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return edit;
    };
    DateEdit_From = dateEdit("DateEdit_From", from);
    DateEdit_Until = dateEdit("DateEdit_Until", until);
    form->addRow(tr("&From:"), DateEdit_From);
    form->addRow(tr("&Until:"), DateEdit_Until);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the caption changes; the button keeps its Ok role, so pressing it still accepts the
    // dialog.
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Save..."));
    form->addRow(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Nothing to save without a course, or for days that run backwards.
    const auto check = [this] {
        Buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(ComboBox_Course->count() > 0 && From() <= Until());
    };
    connect(DateEdit_From, &QDateEdit::dateChanged, this, check);
    connect(DateEdit_Until, &QDateEdit::dateChanged, this, check);
    // Run once so the button starts right for the given days: a `from` after `until` opens with
    // Save disabled.
    check();
}

QString TermAttendanceDialog::Course() const {
    return ComboBox_Course->currentText();
}

QDate TermAttendanceDialog::From() const {
    return DateEdit_From->date();
}

QDate TermAttendanceDialog::Until() const {
    return DateEdit_Until->date();
}
