/*
 * Keeps the two student lists of the questions window in step with the queue. Refresh asks the
 * subclass for a fresh row vector at the clock's time. Apply turns the difference into removals,
 * changed rows and rows appended at the end, or a reset when the surviving rows are reordered. The
 * caption signal fires only when its text differs from the last one sent.
 */
#include "questions/QuestionModels.h"

#include "questions/QuestionTexts.h"

#include <QSet>

StudentRowsModel::StudentRowsModel(const QuestionQueue& queue, const QuestionClock& clock,
                                   QObject* parent)
    : QAbstractListModel(parent), queue(queue), clock_(clock) {}

int StudentRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant StudentRowsModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes that are out of range or have a parent, so row() always indexes rows_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return row.accessible;
    case StudentRole:
        return row.student;
    case OfflineRole:
        return row.offline;
    case MinutesRole:
        return row.minutes;
    default:
        return {};
    }
}

void StudentRowsModel::Refresh() {
    const qint64 now = clock_.NowMs();
    QuestionWords words;
    // Rows are applied first because SummaryText counts rowCount(), which then reads the new rows.
    Apply(Rows(words, now));
    if (QString summary = SummaryText(); summary != summary_) {
        summary_ = std::move(summary);
        emit SummaryChanged(summary_);
    }
}

// Both lists change by losing rows anywhere and gaining rows at the end (a new question, a
// student newly quiet); anything else resets the list.
void StudentRowsModel::Apply(std::vector<Row> next) {
    // The names of the new rows, used to find which current rows survive.
    QSet<QByteArray> kept;
    kept.reserve(qsizetype(next.size()));
    for (const Row& row : next)
        kept.insert(row.student);
    // Walks from the end and removes each run of consecutive vanished rows with one
    // begin/endRemoveRows pair: with rows A B C D and next A D E, B and C go as rows 1 to 2 at
    // once. Working backwards keeps the indexes of rows not yet visited valid.
    for (int last = int(rows_.size()) - 1; last >= 0;) {
        if (kept.contains(rows_[std::size_t(last)].student)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !kept.contains(rows_[std::size_t(first - 1)].student))
            --first;
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }

    // The survivors must now be exactly the first rows of next, in the same order. With A D left
    // and next A D E they are, and only E is appended later; survivors in the order D A reset the
    // whole list.
    bool inOrder = rows_.size() <= next.size();
    for (std::size_t i = 0; inOrder && i < rows_.size(); ++i)
        inOrder = rows_[i].student == next[i].student;
    if (!inOrder) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }

    int firstChanged = -1, lastChanged = -1;
    // Changed rows are reported as one span from the first to the last difference, with the
    // unchanged rows between included, in a single dataChanged.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i] == next[i])
            continue;
        rows_[i] = std::move(next[i]);
        if (firstChanged < 0)
            firstChanged = int(i);
        lastChanged = int(i);
    }
    // With no difference nothing is emitted.
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged));

    // The rows of next past the survivors are moved in at the end.
    if (next.size() > rows_.size()) {
        const int from = int(rows_.size());
        beginInsertRows({}, from, int(next.size()) - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(next.begin() + from),
                     std::make_move_iterator(next.end()));
        endInsertRows();
    }
}

QString WaitingModel::SummaryText() const {
    return QuestionWords::WaitingSummary(std::size_t(rowCount()));
}

// One row per waiting student, oldest question first, as the queue gives them.
std::vector<StudentRowsModel::Row> WaitingModel::Rows(QuestionWords& words, qint64 now) const {
    std::vector<Row> rows;
    for (const WaitingStudent& student : queue.Waiting())
        rows.push_back({student.name, words.WaitingRow(student, now),
                        words.WaitingAccessible(student, now), (now - student.since) / 60000,
                        student.offline});
    return rows;
}

QString QuietModel::SummaryText() const {
    return QuestionWords::QuietSummary(std::size_t(rowCount()));
}

// Quiet rows are never marked offline: the queue lists only students on its active chain, and a
// student who goes offline is taken off that chain.
std::vector<StudentRowsModel::Row> QuietModel::Rows(QuestionWords& words, qint64 now) const {
    std::vector<Row> rows;
    for (const QuietStudent& student : queue.Quiet(now))
        rows.push_back({student.name, words.QuietRow(student, now),
                        words.QuietAccessible(student, now), (now - student.quietSince) / 60000,
                        false});
    return rows;
}
