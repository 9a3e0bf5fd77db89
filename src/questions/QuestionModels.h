#pragma once

// The item models behind ListBox_Questions (the waiting students, oldest first) and
// ListBox_Quiet (the quiet students, longest quiet first), and the captions of their buttons.
//
// The models read the queue only when told to: the window calls Refresh after it has fed the
// queue (once per batch of lines is enough) and on a timer, every few seconds, so the minutes
// go on and students who have just gone quiet appear. A refresh that finds nothing changed emits
// nothing; otherwise rows that went are removed, new rows are inserted at the end and changed texts
// are announced, so a view keeps its selection and a screen reader hears only what changed.

#include "questions/QuestionQueue.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>

#include <vector>

class QuestionWords;

// The rows of one list; the two models differ only in where their rows come from.
class StudentRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The student as the roster names them (wire bytes): what Dismiss and the chat's TO:
        // list are given.
        StudentRole = Qt::UserRole + 1,
        // Whether the student has gone offline while waiting.
        OfflineRole,
        // How long they have waited or been quiet, in whole minutes.
        MinutesRole,
    };

    StudentRowsModel(const QuestionQueue& queue, const QuestionClock& clock, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Reads the queue again at the clock's time.
    void Refresh();
    // The caption of the list's button.
    virtual QString SummaryText() const = 0;

signals:
    void SummaryChanged(const QString& text);

protected:
    struct Row {
        QByteArray student;
        QString text;
        QString accessible;
        qint64 minutes = 0;
        bool offline = false;
        bool operator==(const Row&) const = default;
    };
    virtual std::vector<Row> Rows(QuestionWords& words, qint64 now) const = 0;

    const QuestionQueue& queue;

private:
    void Apply(std::vector<Row> next);

    const QuestionClock& clock_;
    std::vector<Row> rows_;
    QString summary_;
};

class WaitingModel final : public StudentRowsModel {
    Q_OBJECT

public:
    using StudentRowsModel::StudentRowsModel;
    QString SummaryText() const override;

private:
    std::vector<Row> Rows(QuestionWords& words, qint64 now) const override;
};

class QuietModel final : public StudentRowsModel {
    Q_OBJECT

public:
    using StudentRowsModel::StudentRowsModel;
    QString SummaryText() const override;

private:
    std::vector<Row> Rows(QuestionWords& words, qint64 now) const override;
};
