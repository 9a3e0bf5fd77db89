#include "report/ReportCharts.h"

#include "common/Codec.h"
#include "report/ReportSvg.h"
#include "report/ReportText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReportHtml {

namespace {

constexpr double ChartWidth = 760;
constexpr double LabelRight = 172; // label column, right-aligned at this x
constexpr double PlotLeft = 182;
constexpr double PlotRight = ChartWidth - 14;

// A name in the label column, cut to fit, with the whole name as its tooltip.
QString Label(double y, const QString& name) {
    return SvgElement(u"text", u"label")
        .Number(u"x", LabelRight)
        .Number(u"y", y)
        .Attribute(u"text-anchor", u"end")
        .Text(Shortened(name))
        .Title(name)
        .Html();
}

QString Stripe(double y, double height) {
    return SvgElement(u"rect", u"stripe")
        .Attribute(u"x", u"0")
        .Number(u"y", y)
        .Number(u"width", ChartWidth)
        .Number(u"height", height)
        .Html();
}

QString Figure(const QString& legend, const QString& chart, const QString& caption) {
    return u"<figure>\n"_s + legend + chart + u"</svg>\n"_s + caption + u"</figure>\n"_s;
}

// Whether a writer's "First Last" is the teacher's, matched as the class list matches names.
bool IsTeacher(const LessonRecord& record, const QString& name) {
    return SameNameAsciiCase(TextToWire(name), TextToWire(record.Teacher()));
}

// The count of one face over the lesson as steps. Samples that fall on the same half pixel are
// drawn as one vertical stroke over their range, so an hour of reactions stays a short path.
// `xs` holds where each sample lies (see SampleXs).
QString StepPath(const std::deque<TallySample>& samples, int status, const std::vector<double>& xs,
                 double endX, const auto& y) {
    QString path;
    long column = 0;
    double columnX = 0, low = 0, high = 0, last = 0;
    const auto flush = [&] { path += u"H%1V%2V%3V%4"_s.arg(N(columnX), N(low), N(high), N(last)); };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = xs[i];
        const double value = y(samples[i].Tally().Count(status));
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

// Where a time `sinceStart` milliseconds into a lesson of `total` lies in the plot.
double PlotX(qint64 sinceStart, qint64 total) {
    if (total <= 0)
        return PlotLeft;
    const double share = double(sinceStart) / double(total);
    return PlotLeft + std::clamp(share, 0.0, 1.0) * (PlotRight - PlotLeft);
}

// Where each sample lies in the plot, worked out once for all the faces: every reading of a
// local clock time looks the system's time zone up afresh, and a long lesson has many samples.
std::vector<double> SampleXs(const std::deque<TallySample>& samples, const TimeAxis& axis) {
    const qint64 start = axis.start.toMSecsSinceEpoch();
    const qint64 total = axis.end.toMSecsSinceEpoch() - start;
    std::vector<double> xs;
    xs.reserve(samples.size());
    for (const TallySample& sample : samples)
        xs.push_back(sample.at.isValid() ? PlotX(sample.at.toMSecsSinceEpoch() - start, total)
                                         : PlotLeft);
    return xs;
}

} // namespace

double TimeAxis::X(const QDateTime& time) const {
    if (!time.isValid())
        return PlotLeft;
    return PlotX(start.msecsTo(time), start.msecsTo(end));
}

QString TimeAxis::Grid(double top, double bottom) const {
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
        svg += SvgElement(u"line", u"grid")
                   .Number(u"x1", x)
                   .Number(u"y1", top)
                   .Number(u"x2", x)
                   .Number(u"y2", bottom)
                   .Html();
        svg += SvgElement(u"text", u"tick")
                   .Number(u"x", x)
                   .Number(u"y", bottom + 15)
                   .Attribute(u"text-anchor", u"middle")
                   .Text(tick.toString(format))
                   .Html() +
               u'\n';
    }
    return svg;
}

QString TimelineChart(const LessonRecord& record, const std::vector<AttendanceRow>& rows,
                      const TimeAxis& axis) {
    constexpr double RowHeight = 24;
    constexpr double Top = 8;
    const TStudentList& roster = record.Roster();
    const double bottom = Top + RowHeight * std::max(1, roster.Count());
    QString svg =
        SvgChartStart(u"timeline", ChartWidth, bottom + 24,
                      QCoreApplication::translate("LessonReport", "When each student was online"));
    // Stripes under the grid, bars over it.
    for (int i = 0; i < roster.Count(); i += 2)
        svg += Stripe(Top + RowHeight * i, RowHeight) + u'\n';
    svg += axis.Grid(Top, bottom);
    for (int i = 0; i < roster.Count(); ++i) {
        const double y = Top + RowHeight * i;
        const AttendanceRow& row = rows[static_cast<size_t>(i)];
        const QString name = row.firstName + u' ' + row.lastName;
        svg += u"<g class=\"student\">"_s + Label(y + 16, name);
        const std::vector<OnlineInterval>& spans = record.Attendance().Intervals(i);
        if (spans.empty())
            svg += SvgElement(u"text", u"absent")
                       .Number(u"x", PlotLeft + 4)
                       .Number(u"y", y + 16)
                       //: In the chart of when each student was online, for a student who never
                       //: was.
                       .Text(QCoreApplication::translate("LessonReport", "never online"))
                       .Html();
        for (const OnlineInterval& span : spans) {
            const QDateTime to = span.to.isValid() ? span.to : axis.end;
            const double x = axis.X(span.from);
            // A short visit still shows.
            const double width = std::max(2.0, axis.X(to) - x);
            svg += SvgElement(u"rect", u"span")
                       .Number(u"x", x)
                       .Number(u"y", y + 5)
                       .Number(u"width", width)
                       .Attribute(u"height", u"14")
                       .Attribute(u"rx", u"2")
                       //: %1 is a student's name, %2 and %3 are times of day.
                       .Title(QCoreApplication::translate("LessonReport", "%1: online %2 to %3")
                                  .arg(name, Clock(span.from), Clock(to)))
                       .Html();
        }
        svg += u"</g>\n"_s;
    }
    return Figure({}, svg,
                  u"<figcaption>%1</figcaption>\n"_s.arg(HtmlEscaped(QCoreApplication::translate(
                      "LessonReport",
                      "Online time of each student from the start to the end of the lesson."))));
}

QString MessagesChart(const LessonRecord& record) {
    const std::vector<MessageCount>& counts = record.Messages();
    int most = 1;
    for (const MessageCount& count : counts)
        most = std::max(most, count.publicMessages + count.privateMessages);

    constexpr double RowHeight = 22;
    constexpr double Top = 6;
    const double bottom = Top + RowHeight * double(std::max<std::size_t>(1, counts.size()));
    // Room on the right for the numbers.
    const double scale = (PlotRight - 90 - PlotLeft) / most;
    const QString legend =
        u"<p class=\"legend\"><span class=\"swatch pub\"></span>%1 "
        u"<span class=\"swatch priv\"></span>%2</p>\n"_s.arg(
            //: The legend of the messages chart: messages to the whole class.
            HtmlEscaped(QCoreApplication::translate("LessonReport", "public")),
            //: The legend of the messages chart: messages only the teacher received.
            HtmlEscaped(QCoreApplication::translate("LessonReport", "private to the teacher")));
    QString svg = SvgChartStart(
        u"messages", ChartWidth, bottom + 6,
        QCoreApplication::translate("LessonReport", "Messages written by each student"));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const MessageCount& count = counts[i];
        const double y = Top + RowHeight * double(i);
        QString name = count.name;
        if (!count.onRoster && IsTeacher(record, count.name))
            //: %1 is the name of the teacher, whose own messages the server hands back.
            name = QCoreApplication::translate("LessonReport", "%1 (teacher)").arg(count.name);
        else if (!count.onRoster)
            //: %1 is the name of someone who wrote but is not a student of the class.
            name = QCoreApplication::translate("LessonReport", "%1 (not on the class list)")
                       .arg(count.name);
        svg += u"<g class=\"writer\">"_s;
        if (i % 2 == 0)
            svg += Stripe(y, RowHeight);
        svg += Label(y + 15, name);
        const double pub = count.publicMessages * scale;
        const double priv = count.privateMessages * scale;
        const auto bar = [&](QStringView kind, double x, double width) {
            return SvgElement(u"rect", kind)
                .Number(u"x", x)
                .Number(u"y", y + 4)
                .Number(u"width", width)
                .Attribute(u"height", u"14")
                .Html();
        };
        if (count.publicMessages > 0)
            svg += bar(u"pub", PlotLeft, pub);
        if (count.privateMessages > 0)
            svg += bar(u"priv", PlotLeft + pub, priv);
        const int total = count.publicMessages + count.privateMessages;
        QString figure = QString::number(total);
        if (count.privateMessages > 0)
            //: The messages a student wrote: %1 in all, %2 of them private to the teacher.
            figure = QCoreApplication::translate("LessonReport", "%1 (%2 private)")
                         .arg(figure, QString::number(count.privateMessages));
        svg += SvgElement(u"text", u"value")
                   .Number(u"x", PlotLeft + pub + priv + 5)
                   .Number(u"y", y + 15)
                   .Text(figure)
                   .Html() +
               u"</g>\n"_s;
    }
    return Figure(legend, svg,
                  u"<figcaption>%1</figcaption>\n"_s.arg(HtmlEscaped(QCoreApplication::translate(
                      "LessonReport", "Chat messages each student wrote in this lesson."))));
}

QString TallyChart(const LessonRecord& record, const TimeAxis& axis) {
    const std::deque<TallySample>& samples = record.Tallies().Entries();
    int most = 1;
    for (const TallySample& sample : samples)
        for (int status = 1; status < StatusCount; ++status)
            most = std::max(most, sample.Tally().Count(status));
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

    QString legend = u"<p class=\"legend\">"_s;
    for (int status = 1; status < StatusCount; ++status)
        legend += u"<span class=\"swatch f%1\"></span>%2 "_s.arg(QString::number(status),
                                                                 HtmlEscaped(FaceLabel(status)));
    //: The legend of the reactions chart: the time a quick poll was open.
    legend += u"<span class=\"swatch pollband\"></span>%1</p>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "poll")));
    QString svg =
        SvgChartStart(u"tally", ChartWidth, Bottom + 24,
                      QCoreApplication::translate("LessonReport",
                                                  "Students showing each face during the lesson"));
    const std::deque<PollResult>& polls = record.Polls().Entries();
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const double from = axis.X(polls[i].started);
        const double to = axis.X(polls[i].stopped.isValid() ? polls[i].stopped : axis.end);
        svg += SvgElement(u"rect", u"poll")
                   .Number(u"x", from)
                   .Number(u"y", Top)
                   .Number(u"width", std::max(2.0, to - from))
                   .Number(u"height", Bottom - Top)
                   //: %1 is the number of the poll in the lesson, %2 its result.
                   .Title(QCoreApplication::translate("LessonReport", "Poll %1: %2")
                              .arg(QString::number(i + 1), polls[i].Text()))
                   .Html();
    }
    for (int count = 0; count <= ceiling; count += step) {
        svg += SvgElement(u"line", u"grid")
                   .Number(u"x1", PlotLeft)
                   .Number(u"y1", y(count))
                   .Number(u"x2", PlotRight)
                   .Number(u"y2", y(count))
                   .Html();
        svg += SvgElement(u"text", u"tick")
                   .Number(u"x", PlotLeft - 6)
                   .Number(u"y", y(count) + 4)
                   .Attribute(u"text-anchor", u"end")
                   .Text(QString::number(count))
                   .Html() +
               u'\n';
    }
    svg += SvgElement(u"text", u"tick")
               .Number(u"x", LabelRight - 24)
               .Number(u"y", (Top + Bottom) / 2 + 4)
               .Attribute(u"text-anchor", u"end")
               //: The label of the reactions chart's vertical axis: how many students show a
               //: face.
               .Text(QCoreApplication::translate("LessonReport", "students"))
               .Html() +
           u'\n';
    svg += axis.Grid(Top, Bottom);
    // Yes and No last, so the answers lie on top.
    std::vector<int> order;
    for (int status = 1; status < StatusCount; ++status)
        if (status != StatusYes && status != StatusNo)
            order.push_back(status);
    order.insert(order.end(), {StatusYes, StatusNo});
    const std::vector<double> xs = SampleXs(samples, axis);
    for (const int status : order) {
        const QString path = StepPath(samples, status, xs, axis.X(axis.end), y);
        if (!path.isEmpty())
            svg += SvgElement(u"path", u"face f"_s + QString::number(status))
                       .Attribute(u"d", path)
                       .Title(FaceLabel(status))
                       .Html() +
                   u'\n';
    }
    QString caption;
    if (!samples.empty())
        //: %1 is how many students showed each face when the lesson ended.
        caption = u"<figcaption id=\"tally-now\">%1</figcaption>\n"_s.arg(
            HtmlEscaped(QCoreApplication::translate("LessonReport", "At the end: %1.")
                            .arg(TallyDescription(samples.back().Tally()))));
    return Figure(legend, svg, caption);
}

} // namespace ReportHtml
