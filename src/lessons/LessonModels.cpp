/*
 * Turns the archive's lessons and a search's found lines into table rows for the lessons window.
 * Each model holds one vector that SetLessons or SetHits replaces whole inside a model reset, and
 * a row number indexes that vector directly. Cells are built on request in data(): Shown, OneLine,
 * LessonDurationText and LessonEndText turn stored values into one line of text, the same for
 * display and tooltip. Qt::UserRole carries the lesson id, so a row of either model leads back to
 * its lesson.
 */
#include "lessons/LessonModels.h"

#include "archive/ArchiveSchema.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// A lesson is told by its day and the minute it started; its seconds tell the teacher nothing.
QString Shown(const QDateTime& at) {
    // The date in the locale's short form, then 24-hour hours and minutes: a lesson started at
    // 14:07:52 shows its day and "14:07".
    return QLocale().toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           at.time().toString(QStringLiteral("HH:mm"));
}

// A list row holds one line: breaks and other control characters a student sent show as blanks.
QString OneLine(QString text) {
    // Each character is replaced in place, so the length never changes: a newline or tab (category
    // Other_Control) and the Unicode line and paragraph separators each become one space, and
    // "a\nb" shows as "a b".
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

QString LessonEndText(const QString& how) {
    // Pairs each archive word with its untranslated text; QT_TRANSLATE_NOOP only marks the text
    // for translators under the LessonListModel context, and tr() translates it on each lookup.
    static const struct {
        const char* word;
        const char* text;
    } words[] = {
        {LessonEnd::Closed, QT_TRANSLATE_NOOP("LessonListModel", "closed")},
        {LessonEnd::LinkLost, QT_TRANSLATE_NOOP("LessonListModel", "link lost")},
        {LessonEnd::EndedByServer, QT_TRANSLATE_NOOP("LessonListModel", "ended by the server")},
        {LessonEnd::Interrupted, QT_TRANSLATE_NOOP("LessonListModel", "interrupted")},
        {LessonEnd::Running, QT_TRANSLATE_NOOP("LessonListModel", "running")},
    };
    // The archive word must match exactly, case included.
    for (const auto& [word, text] : words)
        if (how == QLatin1String(word))
            return LessonListModel::tr(text);
    // A word of a newer program: shown as it is rather than hidden.
    return how;
}

// An end that is not set means the lesson is still running, so no length is shown; a start that is
// not set gives nothing either.
QString LessonDurationText(const QDateTime& start, const QDateTime& end) {
    if (!start.isValid() || !end.isValid())
        return {};
    // Negative lengths are clamped to 0 and seconds are cut to whole minutes: 2700 s gives "45
    // min", and 3899 s gives 64 minutes, shown as "1 h 04 min" with the minutes padded to two
    // digits.
    const qint64 minutes = std::max<qint64>(0, start.secsTo(end)) / 60;
    if (minutes < 60)
        return LessonListModel::tr("%1 min").arg(minutes);
    return LessonListModel::tr("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

LessonListModel::LessonListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes attached views drop their rows, selection and current index; RowOf finds a
// lesson's new row afterwards.
void LessonListModel::SetLessons(std::vector<ArchivedLesson> lessons) {
    beginResetModel();
    lessons_ = std::move(lessons);
    endResetModel();
}

// Linear scan from the top, so the first row with the id wins.
int LessonListModel::RowOf(qint64 id) const {
    for (std::size_t row = 0; row < lessons_.size(); ++row)
        if (lessons_[row].id == id)
            return static_cast<int>(row);
    return -1;
}

// A flat table: only the invisible root has rows.
int LessonListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lessons_.size());
}

int LessonListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LessonListModel::data(const QModelIndex& index, int role) const {
    // An index past the list gives an empty value instead of reading outside the vector.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ArchivedLesson& lesson = lessons_[static_cast<std::size_t>(index.row())];
    // UserRole is answered before any column check, so every cell of the row, not only the first,
    // gives the lesson id.
    if (role == Qt::UserRole)
        return lesson.id;
    // The two count columns align right so their digits line up.
    if (role == Qt::TextAlignmentRole && (index.column() == Present || index.column() == Messages))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Display and tooltip share one text, so a cell that is cut short can still be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case When:
        return Shown(lesson.start);
    case Course:
        return OneLine(lesson.course);
    case Duration:
        return LessonDurationText(lesson.start, lesson.end);
    case Present:
        // The counts go back as numbers rather than text.
        return lesson.present;
    case Messages:
        return lesson.messages;
    case Ended:
        return LessonEndText(lesson.how);
    default:
        return {};
    }
}

// Only horizontal captions; rows have no header text.
QVariant LessonListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case When:
        return tr("Date and time");
    case Course:
        return tr("Course");
    case Duration:
        return tr("Duration");
    case Present:
        return tr("Present");
    case Messages:
        return tr("Messages");
    case Ended:
        return tr("Ended");
    default:
        return {};
    }
}

SearchHitModel::SearchHitModel(QObject* parent) : QAbstractTableModel(parent) {}

// Same whole replacement as SetLessons: views are reset and lose their selection.
void SearchHitModel::SetHits(std::vector<FoundLine> hits) {
    beginResetModel();
    hits_ = std::move(hits);
    endResetModel();
}

int SearchHitModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int SearchHitModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchHitModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FoundLine& found = hits_[static_cast<std::size_t>(index.row())];
    if (role == Qt::UserRole)
        return found.hit.lessonId;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Lesson:
        return Shown(found.lessonStart);
    case Course:
        return OneLine(found.course);
    case Time:
        // Only the time of day: the Lesson column already names the day.
        return QLocale().toString(found.hit.at.time(), QLocale::ShortFormat);
    case Sender:
        return OneLine(found.hit.sender);
    case Text:
        return OneLine(found.hit.text);
    default:
        return {};
    }
}

QVariant SearchHitModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Lesson:
        return tr("Lesson");
    case Course:
        return tr("Course");
    case Time:
        return tr("Time");
    case Sender:
        return tr("Sender");
    case Text:
        return tr("Text");
    default:
        return {};
    }
}
