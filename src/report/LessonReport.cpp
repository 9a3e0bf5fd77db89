#include "report/LessonReport.h"

#include "common/Codec.h"
#include "common/WireColor.h"

#include <QCoreApplication>
#include <QMap>
#include <QPageSize>
#include <QPalette>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// ---- Text ---------------------------------------------------------------------------------

// Text from the lesson as HTML text or attribute value: markup characters become entities and
// control characters, which have no place in a page, become the replacement character.
QString Esc(QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'&')
            out += u"&amp;"_s;
        else if (u == u'<')
            out += u"&lt;"_s;
        else if (u == u'>')
            out += u"&gt;"_s;
        else if (u == u'"')
            out += u"&quot;"_s;
        else if (u == u'\'')
            out += u"&#39;"_s;
        else if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            out += QChar(0xFFFD);
        else
            out += c;
    }
    return out;
}

// A name in a chart's label column, where there is room for about this many characters.
QString Shortened(const QString& text, qsizetype room = 20) {
    if (text.size() <= room)
        return text;
    qsizetype keep = room - 1;
    if (text[keep - 1].isHighSurrogate())
        --keep; // not half a character
    return text.left(keep) + QChar(0x2026);
}

QString Clock(const QDateTime& time) {
    return time.isValid() ? time.toString(u"HH:mm:ss"_s) : QString(QChar(0x2014));
}

QString Day(const QDateTime& time) {
    return time.isValid() ? time.toString(u"yyyy-MM-dd"_s) : QString(QChar(0x2014));
}

// The length of the lesson as plain text (not yet escaped).
QString Duration(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    const QString hours = QString::number(seconds / 3600);
    const QString minutes = QString::number(seconds % 3600 / 60);
    const QString rest = QString::number(seconds % 60);
    if (seconds >= 3600)
        //: A duration: hours and minutes.
        return QCoreApplication::translate("LessonReport", "%1 h %2 min").arg(hours, minutes);
    if (seconds >= 60 && seconds % 60 != 0)
        //: A duration: minutes and seconds.
        return QCoreApplication::translate("LessonReport", "%1 min %2 s").arg(minutes, rest);
    if (seconds >= 60)
        //: A duration: whole minutes.
        return QCoreApplication::translate("LessonReport", "%1 min").arg(minutes);
    //: A duration: seconds.
    return QCoreApplication::translate("LessonReport", "%1 s").arg(rest);
}

// A coordinate in a chart.
QString N(double value) {
    return QString::number(value, 'f', 1);
}

// A sentence about a number of things, in the form for exactly one and in the form for any other
// number; both hold the number as %n, so a translation can give each of its plural forms.
struct CountedText {
    const char* one;
    const char* many;
};

// The sentence for `count`, translated (not yet escaped).
QString Counted(std::size_t count, const CountedText& text) {
    const int n = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
    return QCoreApplication::translate("LessonReport", count == 1 ? text.one : text.many, nullptr,
                                       n);
}

QString DroppedNote(std::size_t dropped, const CountedText& text) {
    if (dropped == 0)
        return {};
    return u"<p class=\"note\">%1</p>\n"_s.arg(Esc(Counted(dropped, text)));
}

// ---- Charts over the lesson's time --------------------------------------------------------

constexpr double ChartWidth = 760;
constexpr double LabelRight = 172; // label column, right-aligned at this x
constexpr double PlotLeft = 182;
constexpr double PlotRight = ChartWidth - 14;

struct TimeAxis {
    QDateTime start;
    QDateTime end;

    double X(const QDateTime& time) const {
        const qint64 total = start.msecsTo(end);
        if (total <= 0 || !time.isValid())
            return PlotLeft;
        const double share = double(start.msecsTo(time)) / double(total);
        return PlotLeft + std::clamp(share, 0.0, 1.0) * (PlotRight - PlotLeft);
    }

    // Grid lines from `top` to `bottom` and clock labels under them, at a round step that
    // gives no more than eight of them.
    QString Grid(double top, double bottom) const {
        const qint64 total = start.secsTo(end);
        static const int steps[] = {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800};
        int step = 21600;
        for (const int candidate : steps)
            if (total / candidate <= 8) {
                step = candidate;
                break;
            }
        QString svg;
        const int second = start.time().msecsSinceStartOfDay() / 1000;
        const int offset = (step - second % step) % step;
        const QString format = step < 60 ? u"HH:mm:ss"_s : u"HH:mm"_s;
        for (QDateTime tick = start.addSecs(offset); total > 0 && tick <= end;
             tick = tick.addSecs(step)) {
            const double x = X(tick);
            svg +=
                u"<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>"
                u"<text class=\"tick\" x=\"%1\" y=\"%4\" text-anchor=\"middle\">%5</text>\n"_s.arg(
                    N(x), N(top), N(bottom), N(bottom + 15), tick.toString(format));
        }
        return svg;
    }
};

// ---- Sections -----------------------------------------------------------------------------

// The column of the attendance file that says "yes" or "no".
constexpr qsizetype PresentColumn = 2;

QString AttendanceSection(const TLessonRecord& record, const std::vector<AttendanceRow>& rows,
                          const TimeAxis& axis) {
    QString html = u"<section id=\"attendance\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Attendance")));
    // The table the attendance file holds, so the two never disagree on a column or a number.
    const std::vector<QStringList> table = AttendanceTable(rows);
    html += u"<table id=\"attendance-table\">\n"_s;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const bool head = r == 0;
        html += head ? u"<thead><tr>"_s : u"<tr>"_s;
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            // The file's own words (its column names, yes and no) stay English for the programs
            // that read it; the page shows them in the teacher's language.
            const QString& cell = table[r][c];
            const bool fileWord = head || c == PresentColumn;
            const QString shown =
                fileWord ? QCoreApplication::translate("Attendance", cell.toUtf8().constData())
                         : cell;
            html += (head ? u"<th scope=\"col\">%1</th>"_s : u"<td>%1</td>"_s).arg(Esc(shown));
        }
        html += head ? u"</tr></thead>\n<tbody>\n"_s : u"</tr>\n"_s;
    }
    html += u"</tbody>\n</table>\n"_s;

    // One lane per student, one bar per time online.
    constexpr double RowHeight = 24;
    constexpr double Top = 8;
    const TStudentList& roster = record.Roster();
    const double bottom = Top + RowHeight * std::max(1, roster.Count());
    html += u"<figure>\n<svg id=\"timeline\" class=\"chart\" viewBox=\"0 0 %1 %2\" role=\"img\" "
            u"aria-labelledby=\"timeline-title\">\n<title id=\"timeline-title\">%3</title>\n"_s.arg(
                N(ChartWidth), N(bottom + 24),
                Esc(QCoreApplication::translate("LessonReport", "When each student was online")));
    // Stripes under the grid, bars over it.
    for (int i = 0; i < roster.Count(); i += 2)
        html += u"<rect class=\"stripe\" x=\"0\" y=\"%1\" width=\"%2\" height=\"%3\"/>\n"_s.arg(
            N(Top + RowHeight * i), N(ChartWidth), N(RowHeight));
    html += axis.Grid(Top, bottom);
    for (int i = 0; i < roster.Count(); ++i) {
        const double y = Top + RowHeight * i;
        const QString name =
            rows[static_cast<size_t>(i)].firstName + u' ' + rows[static_cast<size_t>(i)].lastName;
        html += u"<g class=\"student\">"_s;
        html += u"<text class=\"label\" x=\"%1\" y=\"%2\" text-anchor=\"end\">%3<title>%4</title>"
                u"</text>"_s.arg(N(LabelRight), N(y + 16), Esc(Shortened(name)), Esc(name));
        const std::vector<OnlineInterval>& spans = record.Attendance().Intervals(i);
        if (spans.empty())
            html += u"<text class=\"absent\" x=\"%1\" y=\"%2\">%3</text>"_s.arg(
                N(PlotLeft + 4), N(y + 16),
                //: In the chart of when each student was online, for a student who never was.
                Esc(QCoreApplication::translate("LessonReport", "never online")));
        for (const OnlineInterval& span : spans) {
            const QDateTime to = span.to.isValid() ? span.to : axis.end;
            const double x = axis.X(span.from);
            // A short visit still shows.
            const double width = std::max(2.0, axis.X(to) - x);
            html += u"<rect class=\"span\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"14\" rx=\"2\">"
                    u"<title>%4</title></rect>"_s.arg(
                        N(x), N(y + 5), N(width),
                        //: %1 is a student's name, %2 and %3 are times of day.
                        Esc(QCoreApplication::translate("LessonReport", "%1: online %2 to %3")
                                .arg(name, Clock(span.from), Clock(to))));
        }
        html += u"</g>\n"_s;
    }
    html += u"</svg>\n<figcaption>%1</figcaption>\n</figure>\n</section>\n"_s.arg(
        Esc(QCoreApplication::translate(
            "LessonReport",
            "Online time of each student from the start to the end of the lesson.")));
    return html;
}

// Whether a writer's "First Last" is the teacher's, matched as the class list matches names.
bool IsTeacher(const TLessonRecord& record, const QString& name) {
    return SameNameAsciiCase(TextToWire(name), TextToWire(record.Teacher()));
}

QString ParticipationSection(const TLessonRecord& record) {
    QString html = u"<section id=\"participation\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Participation")));
    const std::vector<TMessageCount>& counts = record.Messages();
    int most = 1;
    for (const TMessageCount& count : counts)
        most = std::max(most, count.publicMessages + count.privateMessages);

    constexpr double RowHeight = 22;
    constexpr double Top = 6;
    const double bottom = Top + RowHeight * double(std::max<std::size_t>(1, counts.size()));
    // Room on the right for the numbers.
    const double scale = (PlotRight - 90 - PlotLeft) / most;
    html += u"<figure>\n<p class=\"legend\"><span class=\"swatch pub\"></span>%1 "
            u"<span class=\"swatch priv\"></span>%2</p>\n"_s.arg(
                //: The legend of the messages chart: messages to the whole class.
                Esc(QCoreApplication::translate("LessonReport", "public")),
                //: The legend of the messages chart: messages only the teacher received.
                Esc(QCoreApplication::translate("LessonReport", "private to the teacher")));
    html +=
        u"<svg id=\"messages\" class=\"chart\" viewBox=\"0 0 %1 %2\" "
        u"role=\"img\" aria-labelledby=\"messages-title\">\n<title id=\"messages-title\">"
        u"%3</title>\n"_s.arg(
            N(ChartWidth), N(bottom + 6),
            Esc(QCoreApplication::translate("LessonReport", "Messages written by each student")));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const TMessageCount& count = counts[i];
        const double y = Top + RowHeight * double(i);
        QString name = count.name;
        if (!count.onRoster && IsTeacher(record, count.name))
            //: %1 is the name of the teacher, whose own messages the server hands back.
            name = QCoreApplication::translate("LessonReport", "%1 (teacher)").arg(count.name);
        else if (!count.onRoster)
            //: %1 is the name of someone who wrote but is not a student of the class.
            name = QCoreApplication::translate("LessonReport", "%1 (not on the class list)")
                       .arg(count.name);
        html += u"<g class=\"writer\">"_s;
        if (i % 2 == 0)
            html += u"<rect class=\"stripe\" x=\"0\" y=\"%1\" width=\"%2\" height=\"%3\"/>"_s.arg(
                N(y), N(ChartWidth), N(RowHeight));
        html += u"<text class=\"label\" x=\"%1\" y=\"%2\" text-anchor=\"end\">%3<title>%4</title>"
                u"</text>"_s.arg(N(LabelRight), N(y + 15), Esc(Shortened(name)), Esc(name));
        const double pub = count.publicMessages * scale;
        const double priv = count.privateMessages * scale;
        if (count.publicMessages > 0)
            html += u"<rect class=\"pub\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"14\"/>"_s.arg(
                N(PlotLeft), N(y + 4), N(pub));
        if (count.privateMessages > 0)
            html += u"<rect class=\"priv\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"14\"/>"_s.arg(
                N(PlotLeft + pub), N(y + 4), N(priv));
        const int total = count.publicMessages + count.privateMessages;
        QString figure = QString::number(total);
        if (count.privateMessages > 0)
            //: The messages a student wrote: %1 in all, %2 of them private to the teacher.
            figure = QCoreApplication::translate("LessonReport", "%1 (%2 private)")
                         .arg(figure, QString::number(count.privateMessages));
        html += u"<text class=\"value\" x=\"%1\" y=\"%2\">%3</text></g>\n"_s.arg(
            N(PlotLeft + pub + priv + 5), N(y + 15), Esc(figure));
    }
    html += u"</svg>\n<figcaption>%1</figcaption>\n</figure>\n</div>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport",
                                        "Chat messages each student wrote in this lesson.")));

    QStringList silent;
    for (const TMessageCount& count : counts)
        if (count.onRoster && count.publicMessages + count.privateMessages == 0)
            silent << u"<li>%1</li>"_s.arg(Esc(count.name));
    if (silent.isEmpty())
        html += u"<p id=\"never-wrote\">%1</p>\n"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "Every student wrote at least once.")));
    else
        //: The heading of the list of students who wrote no chat message.
        html += u"<h3>%1</h3>\n<ul id=\"never-wrote\" class=\"names\">%2</ul>\n"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "Never wrote")),
            silent.join(QString()));
    return html + u"</section>\n"_s;
}

// The count of one face over the lesson as steps. Samples that fall on the same half pixel are
// drawn as one vertical stroke over their range, so an hour of reactions stays a short path.
QString StepPath(const std::deque<TTallySample>& samples, int status, const TimeAxis& axis,
                 double endX, const auto& y) {
    QString path;
    long column = 0;
    double columnX = 0, low = 0, high = 0, last = 0;
    const auto flush = [&] { path += u"H%1V%2V%3V%4"_s.arg(N(columnX), N(low), N(high), N(last)); };
    for (const TTallySample& sample : samples) {
        const double x = axis.X(sample.at);
        const double value = y(sample.tally.Count(status));
        const long at = std::lround(x * 2);
        if (path.isEmpty()) {
            path = u"M%1 %2"_s.arg(N(x), N(value));
            column = at;
            columnX = x;
            low = high = last = value;
        } else if (at != column) {
            flush();
            column = at;
            columnX = x;
            low = high = last = value;
        } else {
            low = std::min(low, value);
            high = std::max(high, value);
            last = value;
        }
    }
    if (!path.isEmpty()) {
        flush();
        path += u"H%1"_s.arg(N(endX));
    }
    return path;
}

QString ReactionsSection(const TLessonRecord& record, const TimeAxis& axis) {
    QString html = u"<section id=\"reactions\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Reactions")));
    const std::deque<TTallySample>& samples = record.Tallies().Entries();
    html += DroppedNote(
        record.Tallies().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n change of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n changes of this lesson; only "
                                             "the newest are kept.")});

    int most = 1;
    for (const TTallySample& sample : samples)
        for (int status = 1; status < StatusCount; ++status)
            most = std::max(most, sample.tally.Count(status));
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500})
        if (most / candidate <= 5) {
            step = candidate;
            break;
        }
    const int ceiling = (most + step - 1) / step * step;
    constexpr double Top = 10;
    constexpr double Bottom = 190;
    const auto y = [&](int count) { return Bottom - (Bottom - Top) * count / ceiling; };

    html += u"<figure>\n<p class=\"legend\">"_s;
    for (int status = 1; status < StatusCount; ++status)
        html += u"<span class=\"swatch f%1\"></span>%2 "_s.arg(QString::number(status),
                                                               Esc(FaceLabel(status)));
    //: The legend of the reactions chart: the time a quick poll was open.
    html += u"<span class=\"swatch pollband\"></span>%1</p>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "poll")));
    html += u"<svg id=\"tally\" class=\"chart\" viewBox=\"0 0 %1 %2\" role=\"img\" "
            u"aria-labelledby=\"tally-title\">\n<title id=\"tally-title\">%3</title>\n"_s.arg(
                N(ChartWidth), N(Bottom + 24),
                Esc(QCoreApplication::translate("LessonReport",
                                                "Students showing each face during the lesson")));
    const std::deque<TPollResult>& polls = record.Polls().Entries();
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const double from = axis.X(polls[i].started);
        const double to = axis.X(polls[i].stopped.isValid() ? polls[i].stopped : axis.end);
        html += u"<rect class=\"poll\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">"
                u"<title>%5</title></rect>"_s.arg(
                    N(from), N(Top), N(std::max(2.0, to - from)), N(Bottom - Top),
                    //: %1 is the number of the poll in the lesson, %2 its result.
                    Esc(QCoreApplication::translate("LessonReport", "Poll %1: %2")
                            .arg(QString::number(i + 1), polls[i].Text())));
    }
    for (int count = 0; count <= ceiling; count += step)
        html += u"<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                u"<text class=\"tick\" x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n"_s
                    .arg(N(PlotLeft), N(y(count)), N(PlotRight), N(PlotLeft - 6), N(y(count) + 4))
                    .arg(count);
    html += u"<text class=\"tick\" x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>\n"_s.arg(
        N(LabelRight - 24), N((Top + Bottom) / 2 + 4),
        //: The label of the reactions chart's vertical axis: how many students show a face.
        Esc(QCoreApplication::translate("LessonReport", "students")));
    html += axis.Grid(Top, Bottom);
    // Yes and No last, so the answers lie on top.
    std::vector<int> order;
    for (int status = 1; status < StatusCount; ++status)
        if (status != StatusYes && status != StatusNo)
            order.push_back(status);
    order.insert(order.end(), {StatusYes, StatusNo});
    for (const int status : order) {
        const QString path = StepPath(samples, status, axis, axis.X(axis.end), y);
        if (!path.isEmpty())
            html += u"<path class=\"face f%1\" d=\"%2\"><title>%3</title></path>\n"_s.arg(
                QString::number(status), path, Esc(FaceLabel(status)));
    }
    html += u"</svg>\n"_s;
    if (!samples.empty())
        //: %1 is how many students showed each face when the lesson ended.
        html += u"<figcaption id=\"tally-now\">%1</figcaption>\n"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "At the end: %1.")
                    .arg(TallyDescription(samples.back().tally))));
    html += u"</figure>\n</div>\n"_s;
    html += u"<p>%1</p>\n"_s.arg(Esc(Counted(
        record.StatusChanges().Entries().size() + record.StatusChanges().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "%n change of a student's face recorded."),
         QT_TRANSLATE_N_NOOP("LessonReport", "%n changes of a student's face recorded.")})));

    html += u"<h3>%1</h3>\n"_s.arg(Esc(QCoreApplication::translate("LessonReport", "Quick polls")));
    html += DroppedNote(
        record.Polls().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n poll of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n polls of this lesson; only "
                                             "the newest are kept.")});
    if (polls.empty()) {
        html += u"<p>%1</p>\n"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "No poll in this lesson.")));
    } else {
        html += u"<table id=\"polls\">\n<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">"
                u"%2</th><th scope=\"col\">%3</th></tr></thead>\n<tbody>\n"_s.arg(
                    //: A column of the polls table: when the poll was asked.
                    Esc(QCoreApplication::translate("LessonReport", "Asked")),
                    //: A column of the polls table: when the poll was closed.
                    Esc(QCoreApplication::translate("LessonReport", "Closed")),
                    //: A column of the polls table: the answers the poll got.
                    Esc(QCoreApplication::translate("LessonReport", "Result")));
        for (const TPollResult& poll : polls)
            html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n"_s.arg(
                Clock(poll.started), Clock(poll.stopped), Esc(poll.Text()));
        html += u"</tbody>\n</table>\n"_s;
    }
    return html + u"</section>\n"_s;
}

QString Address(const QString& address) {
    if (address.isEmpty())
        //: In the list of course material pushed: this address was not given.
        return u"<span class=\"none\">%1</span>"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "none")));
    if (!IsReportLink(address))
        return u"<span class=\"address\">%1</span>"_s.arg(Esc(address));
    const QUrl url(address, QUrl::StrictMode);
    return u"<a class=\"address\" href=\"%1\" rel=\"noopener noreferrer\">%2</a>"_s.arg(
        Esc(url.toString(QUrl::FullyEncoded)), Esc(address));
}

QString MaterialsSection(const TLessonRecord& record) {
    QString html = u"<section id=\"materials\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Course material")));
    html += DroppedNote(
        record.Pushes().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n push of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n pushes of this lesson; only "
                                             "the newest are kept.")});
    if (record.Pushes().Empty())
        return html + u"<p>%1</p>\n</div>\n</section>\n"_s.arg(Esc(QCoreApplication::translate(
                          "LessonReport", "No course material was pushed.")));
    // The first push goes with the heading onto the page, the rest continue the same list.
    html += u"<ol class=\"pushes\">\n"_s;
    int number = 0;
    for (const TCoursePushEntry& push : record.Pushes().Entries()) {
        if (++number == 2)
            html += u"</ol>\n</div>\n<ol class=\"pushes\" start=\"2\">\n"_s;
        QString who = QCoreApplication::translate("LessonReport", "Pushed to the class");
        if (!push.outbound)
            //: Course material pushed to the teacher: %1 is who pushed it.
            who = QCoreApplication::translate("LessonReport", "From %1").arg(push.sender);
        html += u"<li class=\"push\"><p><time>%1</time> %2</p>\n<dl>"
                u"<dt>%3</dt><dd>%4</dd><dt>%5</dt><dd>%6</dd>"
                u"<dt>%7</dt><dd>%8</dd></dl></li>\n"_s.arg(
                    Clock(push.at), Esc(who),
                    //: The web page of pushed course material.
                    Esc(QCoreApplication::translate("LessonReport", "Main page")),
                    Address(push.mainPage),
                    //: The sound of pushed course material.
                    Esc(QCoreApplication::translate("LessonReport", "Audio")), Address(push.audio),
                    //: The film of pushed course material.
                    Esc(QCoreApplication::translate("LessonReport", "Video")), Address(push.video));
    }
    return html + (number == 1 ? u"</ol>\n</div>\n</section>\n"_s : u"</ol>\n</section>\n"_s);
}

// A board with its caption, which is plain text (escaped here).
QString Board(const TBoardShot& shot, const QString& caption) {
    return u"<figure class=\"board\"><img src=\"data:image/png;base64,%1\" alt=\"%2\">"
           u"<figcaption>%2</figcaption></figure>\n"_s.arg(QString::fromLatin1(shot.png.toBase64()),
                                                           Esc(caption));
}

QString WhiteboardSection(const TLessonRecord& record) {
    QString html = u"<section id=\"whiteboard\">\n"_s;
    if (record.Boards().Empty() && record.FinalBoard().png.isEmpty())
        return html + u"<h2>%1</h2>\n<p>%2</p>\n</section>\n"_s.arg(
                          Esc(QCoreApplication::translate("LessonReport", "Whiteboard")),
                          Esc(QCoreApplication::translate("LessonReport",
                                                          "The whiteboard was not used.")));
    // The heading and the first board are kept together on paper; on screen they are part of
    // the row of boards.
    html += u"<div class=\"boards\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Whiteboard")));
    html += DroppedNote(
        record.Boards().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n board of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n boards of this lesson; only "
                                             "the newest are kept.")});
    bool first = true;
    const auto add = [&](const QString& board) {
        html += board;
        if (first)
            html += u"</div>\n"_s;
        first = false;
    };
    for (const TBoardShot& shot : record.Boards().Entries())
        //: The caption of a board sent to the class: %1 is the time of day.
        add(Board(shot,
                  QCoreApplication::translate("LessonReport", "Sent at %1").arg(Clock(shot.at))));
    if (!record.FinalBoard().png.isEmpty())
        add(Board(record.FinalBoard(),
                  //: The caption of the board as the lesson ended: %1 is the time of day.
                  QCoreApplication::translate("LessonReport", "At the end of the lesson, %1")
                      .arg(Clock(record.FinalBoard().at))));
    return html + u"</div>\n</section>\n"_s;
}

QString TranscriptSection(const TLessonRecord& record, QString& colourStyles) {
    QString html = u"<section id=\"transcript\">\n<h2>%1</h2>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Chat transcript")));
    html += DroppedNote(
        record.Transcript().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n line of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n lines of this lesson; only "
                                             "the newest are kept.")});
    if (record.Transcript().Empty())
        return html + u"<p>%1</p>\n</section>\n"_s.arg(Esc(QCoreApplication::translate(
                          "LessonReport", "Nobody wrote in the chat.")));
    // Colours are the senders' own choice, against the transcript's white as in the window;
    // system colours are taken from a light palette for the same reason.
    const QPalette paper(QColor(0xF0, 0xF0, 0xF0));
    QMap<std::int32_t, int> classes;
    html += u"<div class=\"chat\" role=\"log\">\n"_s;
    for (const TTranscriptEntry& line : record.Transcript().Entries()) {
        auto found = classes.constFind(line.colour);
        if (found == classes.constEnd()) {
            found = classes.insert(line.colour, int(classes.size()));
            colourStyles += u".chat .c%1{color:%2}\n"_s.arg(found.value())
                                .arg(WireToColor(line.colour, paper).name());
        }
        QString kind = u"line c%1"_s.arg(found.value());
        if (line.bold)
            kind += u" bold"_s;
        if (line.italic)
            kind += u" italic"_s;
        html += u"<div class=\"%1\">%2</div>\n"_s.arg(kind, Esc(line.text));
    }
    return html + u"</div>\n</section>\n"_s;
}

// The sections in the order of the page, for its table of contents: the element id (not
// translated) and the heading the section shows.
struct SectionLink {
    const char16_t* id;
    const char* title;
};
const SectionLink SectionLinks[] = {
    {u"attendance", QT_TRANSLATE_NOOP("LessonReport", "Attendance")},
    {u"participation", QT_TRANSLATE_NOOP("LessonReport", "Participation")},
    {u"reactions", QT_TRANSLATE_NOOP("LessonReport", "Reactions")},
    {u"materials", QT_TRANSLATE_NOOP("LessonReport", "Course material")},
    {u"whiteboard", QT_TRANSLATE_NOOP("LessonReport", "Whiteboard")},
    {u"transcript", QT_TRANSLATE_NOOP("LessonReport", "Chat transcript")},
};

// One fact in the report's header: the label and the value as HTML, with the value's element id
// where tests and readers look it up.
QString Fact(const QString& label, const QString& valueHtml, const QString& id = {}) {
    return u"<dt>%1</dt><dd%2>%3</dd>"_s.arg(
        Esc(label), id.isEmpty() ? QString() : u" id=\"%1\""_s.arg(id), valueHtml);
}

const char16_t* const Styles = uR"(
:root {
  color-scheme: light dark;
  --fg: #1f2630; --bg: #ffffff; --muted: #5d6775; --rule: #d7dce3; --stripe: #f3f5f8;
  --accent: #1f5f9e; --span: #2e8b57; --pub: #2f6db5; --priv: #d88a1c; --poll: #e9e2f7;
  --f1: #d4a000; --f2: #6f7f91; --f3: #9a55b5; --f4: #3c91d6; --f5: #23955a; --f6: #d2453a;
  --f7: #8a6a5c;
}
@media (prefers-color-scheme: dark) {
  :root {
    --fg: #e4e8ee; --bg: #15191f; --muted: #9aa4b1; --rule: #323a45; --stripe: #1c222a;
    --accent: #7fb3ea; --span: #4fc082; --pub: #5b9be0; --priv: #f0a940; --poll: #2f2940;
    --f1: #f1c232; --f2: #9aa9ba; --f3: #c08ad6; --f4: #6bb3ee; --f5: #4fc082; --f6: #f0746a;
    --f7: #b59383;
  }
}
* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 62rem; padding: 1.5rem 1.5rem 3rem; color: var(--fg);
  background: var(--bg); font: 15px/1.45 system-ui, "Segoe UI", "DejaVu Sans", sans-serif; }
h1 { font-size: 1.7rem; margin: 0 0 .2rem; }
h1 .course { color: var(--accent); }
h2 { font-size: 1.25rem; margin: 2.2rem 0 .6rem; padding-bottom: .25rem;
  border-bottom: 2px solid var(--rule); }
h3 { font-size: 1.05rem; margin: 1.4rem 0 .4rem; }
.facts { display: grid; grid-template-columns: max-content 1fr max-content 1fr; gap: .2rem 1rem;
  margin: 1rem 0; }
.facts dt { color: var(--muted); }
.facts dd { margin: 0; font-weight: 600; }
.running { color: var(--priv); font-weight: 600; }
nav ul { list-style: none; display: flex; flex-wrap: wrap; gap: .4rem 1.2rem; padding: 0;
  margin: .5rem 0 0; }
a { color: var(--accent); }
table { border-collapse: collapse; width: 100%; font-size: .92rem;
  font-variant-numeric: tabular-nums; }
th, td { text-align: left; padding: .3rem .6rem; border-bottom: 1px solid var(--rule); }
th { color: var(--muted); font-weight: 600; }
#polls td { white-space: nowrap; }
#attendance-table th, #attendance-table td { padding: .3rem .4rem; }
#attendance-table td:nth-child(n+4) { white-space: nowrap; }
tbody tr:nth-child(odd) { background: var(--stripe); }
figure { margin: 1rem 0; }
figcaption { color: var(--muted); font-size: .88rem; }
svg.chart { display: block; width: 100%; height: auto; font-size: 12px;
  font-family: system-ui, "Segoe UI", "DejaVu Sans", sans-serif; }
svg .stripe { fill: var(--stripe); }
svg .label, svg .value { fill: var(--fg); }
svg .tick, svg .absent { fill: var(--muted); }
svg .absent { font-style: italic; }
svg .grid { stroke: var(--rule); stroke-width: 1; }
svg .span { fill: var(--span); }
svg .pub { fill: var(--pub); }
svg .priv { fill: var(--priv); }
svg .poll { fill: var(--poll); }
svg .face { fill: none; stroke-width: 1.6; stroke-linejoin: round; opacity: .85; }
svg .face.f5, svg .face.f6 { stroke-width: 3; opacity: 1; }
.f1 { stroke: var(--f1); background: var(--f1); } .f2 { stroke: var(--f2); background: var(--f2); }
.f3 { stroke: var(--f3); background: var(--f3); } .f4 { stroke: var(--f4); background: var(--f4); }
.f5 { stroke: var(--f5); background: var(--f5); } .f6 { stroke: var(--f6); background: var(--f6); }
.f7 { stroke: var(--f7); background: var(--f7); }
.legend { font-size: .88rem; color: var(--muted); }
.swatch { display: inline-block; width: .8rem; height: .8rem; margin: 0 .3rem 0 .7rem;
  vertical-align: -.1rem; border-radius: 2px; }
.swatch:first-child { margin-left: 0; }
.swatch.pub { background: var(--pub); } .swatch.priv { background: var(--priv); }
.swatch.pollband { background: var(--poll); border: 1px solid var(--rule); }
.names { columns: 3 12rem; padding-left: 1.2rem; }
.note { border-left: 4px solid var(--priv); padding: .3rem .7rem; background: var(--stripe); }
.push p { margin: .2rem 0; }
.push dl { display: grid; grid-template-columns: max-content 1fr; gap: .1rem .8rem;
  margin: 0 0 .8rem; }
.push dt { color: var(--muted); }
.push dd { margin: 0; }
.address { overflow-wrap: anywhere; font-family: ui-monospace, "DejaVu Sans Mono", monospace;
  font-size: .88rem; }
.none { color: var(--muted); font-style: italic; }
time { font-variant-numeric: tabular-nums; color: var(--muted); }
.boards { display: flex; flex-wrap: wrap; gap: 0 1rem; }
.boards .keep { display: contents; }
.boards h2, .boards .note { flex-basis: 100%; }
.board { margin: 0 0 1rem; }
.board img { display: block; max-width: 100%; border: 1px solid var(--rule); background: #fff; }
.chat { background: #ffffff; color: #000000; border: 1px solid var(--rule); border-radius: 4px;
  padding: .6rem .8rem; font-size: .92rem; overflow-wrap: anywhere; }
.chat .line { min-height: 1.3em; white-space: pre-wrap; }
.chat .bold { font-weight: 700; margin-top: .35rem; }
.chat .italic { font-style: italic; }
@media print {
  :root {
    --fg: #000000; --bg: #ffffff; --muted: #444b55; --rule: #c4c9d0; --stripe: #f2f4f7;
    --accent: #1f5f9e; --span: #2e8b57; --pub: #2f6db5; --priv: #d88a1c; --poll: #e9e2f7;
    --f1: #d4a000; --f2: #6f7f91; --f3: #9a55b5; --f4: #3c91d6; --f5: #23955a; --f6: #d2453a;
    --f7: #8a6a5c;
  }
  body { max-width: none; padding: 0; font-size: 10pt; }
  nav { display: none; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h2, h3 { break-after: avoid; }
  figure, tr, .push, .board, .chat .line { break-inside: avoid; }
  .chat .bold { break-after: avoid; }
  /* A heading stays with its chart. */
  .keep { break-inside: avoid; }
  .boards { display: block; }
  .boards .keep { display: block; }
  .board { display: inline-block; vertical-align: top; margin: 0 1rem 1rem 0; }
  .chat { border: none; padding: 0; }
  a { color: inherit; }
}
)";

} // namespace

bool IsReportLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s || scheme == u"file"_s;
}

QByteArray LessonReportHtml(const TLessonRecord& record, const QDateTime& now) {
    const bool running = !record.End().isValid();
    const QDateTime start = record.Start().isValid() ? record.Start() : record.LastMoment();
    // Chat and other things that change no status leave the record's last moment behind; a
    // lesson still running is reported up to now.
    QDateTime end = record.End();
    if (running)
        end = now.isValid() && (!record.LastMoment().isValid() || now > record.LastMoment())
                  ? now
                  : record.LastMoment();
    const TimeAxis axis{start, end};
    const std::vector<AttendanceRow> rows =
        AttendanceRows(record.Roster(), record.Attendance(), end);
    const auto present = std::count_if(rows.begin(), rows.end(),
                                       [](const AttendanceRow& row) { return row.present; });

    QString body;
    //: The page's heading: %1 is the course.
    body += u"<header>\n<h1>%1</h1>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Lesson report: %1"))
            .arg(u"<span class=\"course\">%1</span>"_s.arg(Esc(record.Course()))));
    QString endTime = Clock(end);
    if (running)
        //: After the time the report was made, for a lesson that has not ended.
        endTime += u" <span class=\"running\">%1</span>"_s.arg(
            Esc(QCoreApplication::translate("LessonReport", "(still running)")));
    body += u"<dl class=\"facts\">\n"_s;
    //: The course the lesson belongs to.
    body += Fact(QCoreApplication::translate("LessonReport", "Course"), Esc(record.Course()),
                 u"course"_s);
    body += Fact(QCoreApplication::translate("LessonReport", "Teacher"), Esc(record.Teacher()),
                 u"teacher"_s);
    body += u"\n"_s;
    //: The day of the lesson.
    body += Fact(QCoreApplication::translate("LessonReport", "Date"), Day(start));
    body += Fact(QCoreApplication::translate("LessonReport", "Duration"),
                 Esc(Duration(start.secsTo(end))));
    body += u"\n"_s;
    //: The time of day the lesson started.
    body += Fact(QCoreApplication::translate("LessonReport", "Start"), Clock(start));
    //: The time of day the lesson ended.
    body += Fact(QCoreApplication::translate("LessonReport", "End"), endTime);
    body += u"\n"_s;
    //: %1 students were present of the %2 on the class list.
    const QString presentOfAll = QCoreApplication::translate("LessonReport", "%1 of %2")
                                     .arg(QString::number(present), QString::number(rows.size()));
    body += Fact(QCoreApplication::translate("LessonReport", "Students present"), Esc(presentOfAll),
                 u"present"_s);
    body += u"\n</dl>\n"_s;
    QString links;
    for (const SectionLink& link : SectionLinks)
        links += u"<li><a href=\"#%1\">%2</a></li>"_s.arg(
            QString::fromUtf16(link.id),
            Esc(QCoreApplication::translate("LessonReport", link.title)));
    //: The name of the table of contents, for screen readers.
    body += u"<nav aria-label=\"%1\"><ul>%2</ul></nav>\n</header>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Sections")), links);
    body += u"<main>\n"_s;
    body += AttendanceSection(record, rows, axis);
    body += ParticipationSection(record);
    body += ReactionsSection(record, axis);
    body += MaterialsSection(record);
    body += WhiteboardSection(record);
    QString colourStyles;
    body += TranscriptSection(record, colourStyles);
    body += u"</main>\n"_s;

    // The language the report's own words are in, for screen readers and hyphenation.
    //: The code of the language of this translation, as the lang attribute of a web page wants
    //: it (de, fr, es, pl, zh-CN).
    const QString language = QCoreApplication::translate("LessonReport", "en");
    QString html = u"<!DOCTYPE html>\n<html lang=\""_s + Esc(language) +
                   u"\">\n<head>\n<meta charset=\"utf-8\">\n"_s;
    // Nothing in the file may load or run anything: pictures are inside it, styles are its own.
    html += u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            u"img-src data:; style-src 'unsafe-inline'\">\n"_s;
    html += u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"_s;
    html += u"<meta name=\"color-scheme\" content=\"light dark\">\n"_s;
    //: The title of the page: %1 is the course, %2 the day of the lesson.
    html += u"<title>%1</title>\n"_s.arg(
        Esc(QCoreApplication::translate("LessonReport", "Lesson report: %1, %2")
                .arg(record.Course(), Day(start))));
    html += u"<style>"_s + QString::fromUtf16(Styles) + colourStyles + u"</style>\n"_s;
    html += u"</head>\n<body>\n"_s + body + u"</body>\n</html>\n"_s;
    return html.toUtf8();
}

QString LessonReportFileName(const QDateTime& when, const QString& course) {
    QString name = AttendanceFileName(when, course);
    name.chop(QStringLiteral(".csv").size());
    return name + u".html"_s;
}

QPageLayout LessonReportPageLayout(const QLocale& locale) {
    const QLocale::Territory territory = locale.territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(14, 14, 14, 14), QPageLayout::Millimeter);
}
