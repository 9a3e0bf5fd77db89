#pragma once

// Asks which course and which days the term's attendance is for.

#include <QDate>
#include <QDialog>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QDialogButtonBox;

class TermAttendanceDialog : public QDialog {
    Q_OBJECT

public:
    // `courses` to choose from; the days start as `from` to `until`.
    TermAttendanceDialog(const QStringList& courses, const QDate& from, const QDate& until,
                         QWidget* parent = nullptr);

    QString Course() const;
    QDate From() const;
    QDate Until() const;

    QComboBox* ComboBox_Course = nullptr;
    QDateEdit* DateEdit_From = nullptr;
    QDateEdit* DateEdit_Until = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};
