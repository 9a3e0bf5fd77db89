#pragma once

// What the lessons window lists: the archived lessons (newest first, as the archive gives them)
// and the transcript lines a search found, each with its lesson. Models only, no widgets.

#include "archive/ArchiveReader.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// How a lesson ended, in the teacher's words, from the archive's word for it.
QString LessonEndText(const QString& how);

// The length of a lesson ("45 min", "1 h 05 min"); empty while it runs.
QString LessonDurationText(const QDateTime& start, const QDateTime& end);

// One line per lesson. Qt::UserRole of any cell holds the lesson's id.
class LessonListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { When, Course, Duration, Present, Messages, Ended, ColumnCount };

    explicit LessonListModel(QObject* parent = nullptr);

    void SetLessons(std::vector<ArchivedLesson> lessons);
    const std::vector<ArchivedLesson>& Lessons() const { return lessons_; }
    // The row of the lesson, or -1 when it is not listed.
    int RowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ArchivedLesson> lessons_;
};

// A transcript line a search found, with the lesson it belongs to.
struct FoundLine {
    TranscriptHit hit;
    QDateTime lessonStart;
    QString course;
};

// One line per hit. Qt::UserRole of any cell holds the lesson's id.
class SearchHitModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Lesson, Course, Time, Sender, Text, ColumnCount };

    explicit SearchHitModel(QObject* parent = nullptr);

    void SetHits(std::vector<FoundLine> hits);
    const std::vector<FoundLine>& Hits() const { return hits_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<FoundLine> hits_;
};
