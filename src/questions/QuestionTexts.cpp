#include "questions/QuestionTexts.h"

#include "common/Codec.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

// The texts are marked where they are written, so the translation files hold them.
QString Tr(const char* text, int n = -1) {
    return QCoreApplication::translate("Questions", text, nullptr, n);
}

int Count(std::size_t count) {
    return int(std::min<std::size_t>(count, INT_MAX));
}

} // namespace

QuestionWords::QuestionWords()
    //: A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.
    : rowFormat_(Tr(QT_TRANSLATE_NOOP("Questions", "%1 · %2 · %3"))),
      //: What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what
      //: they wait with.
      accessibleFormat_(Tr(QT_TRANSLATE_NOOP("Questions", "%1, waiting for %2: %3"))),
      //: A row of the list of quiet students: %1 the name, %2 how long.
      quietRowFormat_(Tr(QT_TRANSLATE_NOOP("Questions", "%1 · quiet for %2"))),
      //: What a screen reader says of a quiet student: %1 the name, %2 how long.
      quietAccessibleFormat_(Tr(QT_TRANSLATE_NOOP("Questions", "%1 has been quiet for %2"))),
      //: After a waiting student who has gone offline.
      offlineMark_(Tr(QT_TRANSLATE_NOOP("Questions", "(offline)"))),
      //: What a screen reader adds for a waiting student who has gone offline.
      offlineSentence_(Tr(QT_TRANSLATE_NOOP("Questions", "now offline"))),
      //: A student's message quoted in the list.
      quoted_(Tr(QT_TRANSLATE_NOOP("Questions", "“%1”"))) {
    static const char* const names[8] = {
        nullptr,
        //: The face a student shows.
        QT_TRANSLATE_NOOP("Questions", "happy"),
        QT_TRANSLATE_NOOP("Questions", "sad"),
        QT_TRANSLATE_NOOP("Questions", "winking"),
        QT_TRANSLATE_NOOP("Questions", "crying"),
        QT_TRANSLATE_NOOP("Questions", "yes"),
        QT_TRANSLATE_NOOP("Questions", "no"),
        QT_TRANSLATE_NOOP("Questions", "sleeping"),
    };
    for (int status = 1; status < 8; ++status)
        faces_[status] = Tr(names[status]);
}

QString QuestionWords::Minutes(qint64 milliseconds) {
    const qint64 minutes = std::max<qint64>(0, milliseconds / 60000);
    auto found = minutes_.constFind(minutes);
    if (found == minutes_.constEnd())
        //: How long a student has waited or been quiet, in whole minutes.
        found = minutes_.insert(minutes, Tr(QT_TRANSLATE_N_NOOP("Questions", "%n min"),
                                            int(std::min<qint64>(minutes, INT_MAX))));
    return found.value();
}

QString QuestionWords::Face(int status) const {
    return status >= 1 && status <= 7 ? faces_[status] : QString();
}

QString QuestionWords::WaitingWith(const WaitingStudent& student) {
    QString with;
    if (!student.latestText.isEmpty() || student.moreMessages > 0) {
        with = quoted_.arg(student.latestText);
        if (student.moreMessages > 0)
            //: After a student's newest message: how many more they sent before it.
            with += u' ' + Tr(QT_TRANSLATE_N_NOOP("Questions", "+%n"), student.moreMessages);
    }
    if (student.helpFace != 0) {
        if (!with.isEmpty())
            with += u", "_s;
        with += Face(student.helpFace);
    }
    return with;
}

QString QuestionWords::WaitingRow(const WaitingStudent& student, qint64 now) {
    QString row =
        rowFormat_.arg(ShownName(student.name), Minutes(now - student.since), WaitingWith(student));
    if (student.offline)
        row += u' ' + offlineMark_;
    return row;
}

QString QuestionWords::WaitingAccessible(const WaitingStudent& student, qint64 now) {
    QString text = accessibleFormat_.arg(ShownName(student.name), Minutes(now - student.since),
                                         WaitingWith(student));
    if (student.offline)
        text += u"; "_s + offlineSentence_;
    return text;
}

QString QuestionWords::QuietRow(const QuietStudent& student, qint64 now) {
    return quietRowFormat_.arg(ShownName(student.name), Minutes(now - student.quietSince));
}

QString QuestionWords::QuietAccessible(const QuietStudent& student, qint64 now) {
    return quietAccessibleFormat_.arg(ShownName(student.name), Minutes(now - student.quietSince));
}

QString QuestionWords::WaitingSummary(std::size_t count) {
    //: The caption of the button of the waiting students' list.
    return Tr(QT_TRANSLATE_N_NOOP("Questions", "%n waiting"), Count(count));
}

QString QuestionWords::QuietSummary(std::size_t count) {
    //: The caption of the button of the quiet students' list.
    return Tr(QT_TRANSLATE_N_NOOP("Questions", "%n quiet"), Count(count));
}
