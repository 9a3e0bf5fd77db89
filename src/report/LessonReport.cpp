#include "report/LessonReport.h"

#include "common/WireColor.h"

#include <QMap>
#include <QPageSize>
#include <QPalette>
#include <QTime>
#include <QUrl>

#include <algorithm>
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

QString Duration(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    if (hours > 0)
        return u"%1 h %2 min"_s.arg(hours).arg(minutes);
    if (minutes > 0)
        return seconds % 60 ? u"%1 min %2 s"_s.arg(minutes).arg(seconds % 60)
                            : u"%1 min"_s.arg(minutes);
    return u"%1 s"_s.arg(seconds);
}

// A coordinate in a chart.
QString N(double value) {
    return QString::number(value, 'f', 1);
}

QString Plural(std::size_t count, const QString& one, const QString& many) {
    return u"%1 %2"_s.arg(count).arg(count == 1 ? one : many);
}

QString DroppedNote(std::size_t dropped, const QString& one, const QString& many) {
    if (dropped == 0)
        return {};
    return u"<p class=\"note\">Left out: the first %1 of this lesson; only the newest are kept."
           u"</p>\n"_s.arg(Plural(dropped, one, many));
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

// The saved CSV read back: the report's table and the file never disagree on a column or a
// number.
std::vector<QStringList> CsvRows(const QByteArray& csv) {
    QString text = QString::fromUtf8(csv);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!row.isEmpty() || !field.isEmpty())
        rows.push_back(row << field);
    return rows;
}

QString AttendanceSection(const TLessonRecord& record, const std::vector<AttendanceRow>& rows,
                          const TimeAxis& axis) {
    QString html = u"<section id=\"attendance\">\n<h2>Attendance</h2>\n"_s;
    const std::vector<QStringList> table = CsvRows(AttendanceCsv(rows));
    html += u"<table id=\"attendance-table\">\n"_s;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const bool head = r == 0;
        html += head ? u"<thead><tr>"_s : u"<tr>"_s;
        for (const QString& cell : table[r])
            html += (head ? u"<th scope=\"col\">%1</th>"_s : u"<td>%1</td>"_s).arg(Esc(cell));
        html += head ? u"</tr></thead>\n<tbody>\n"_s : u"</tr>\n"_s;
    }
    html += u"</tbody>\n</table>\n"_s;

    // One lane per student, one bar per time online.
    constexpr double RowHeight = 24;
    constexpr double Top = 8;
    const TStudentList& roster = record.Roster();
    const double bottom = Top + RowHeight * std::max(1, roster.Count());
    html += u"<figure>\n<svg id=\"timeline\" class=\"chart\" viewBox=\"0 0 %1 %2\" role=\"img\" "
            u"aria-labelledby=\"timeline-title\">\n<title id=\"timeline-title\">When each "
            u"student was online</title>\n"_s.arg(N(ChartWidth), N(bottom + 24));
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
            html += u"<text class=\"absent\" x=\"%1\" y=\"%2\">never online</text>"_s.arg(
                N(PlotLeft + 4), N(y + 16));
        for (const OnlineInterval& span : spans) {
            const QDateTime to = span.to.isValid() ? span.to : axis.end;
            const double x = axis.X(span.from);
            // A short visit still shows.
            const double width = std::max(2.0, axis.X(to) - x);
            html += u"<rect class=\"span\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"14\" rx=\"2\">"
                    u"<title>%4: online %5 to %6</title></rect>"_s.arg(
                        N(x), N(y + 5), N(width), Esc(name), Clock(span.from), Clock(to));
        }
        html += u"</g>\n"_s;
    }
    html += u"</svg>\n<figcaption>Online time of each student from the start to the end of the "
            u"lesson.</figcaption>\n</figure>\n</section>\n"_s;
    return html;
}

QString ParticipationSection(const TLessonRecord& record) {
    QString html =
        u"<section id=\"participation\">\n<div class=\"keep\">\n<h2>Participation</h2>\n"_s;
    const std::vector<TMessageCount>& counts = record.Messages();
    int most = 1;
    for (const TMessageCount& count : counts)
        most = std::max(most, count.publicMessages + count.privateMessages);

    constexpr double RowHeight = 22;
    constexpr double Top = 6;
    const double bottom = Top + RowHeight * double(std::max<std::size_t>(1, counts.size()));
    // Room on the right for the numbers.
    const double scale = (PlotRight - 90 - PlotLeft) / most;
    html += u"<figure>\n<p class=\"legend\"><span class=\"swatch pub\"></span>public "
            u"<span class=\"swatch priv\"></span>private to the teacher</p>\n"_s;
    html += u"<svg id=\"messages\" class=\"chart\" viewBox=\"0 0 %1 %2\" "
            u"role=\"img\" aria-labelledby=\"messages-title\">\n<title id=\"messages-title\">"
            u"Messages written by each student</title>\n"_s.arg(N(ChartWidth), N(bottom + 6));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const TMessageCount& count = counts[i];
        const double y = Top + RowHeight * double(i);
        const QString name =
            count.onRoster ? count.name : count.name + u" (not on the class list)"_s;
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
            figure += u" (%1 private)"_s.arg(count.privateMessages);
        html += u"<text class=\"value\" x=\"%1\" y=\"%2\">%3</text></g>\n"_s.arg(
            N(PlotLeft + pub + priv + 5), N(y + 15), figure);
    }
    html += u"</svg>\n<figcaption>Chat messages each student wrote in this lesson."
            u"</figcaption>\n</figure>\n</div>\n"_s;

    QStringList silent;
    for (const TMessageCount& count : counts)
        if (count.onRoster && count.publicMessages + count.privateMessages == 0)
            silent << u"<li>%1</li>"_s.arg(Esc(count.name));
    if (silent.isEmpty())
        html += u"<p id=\"never-wrote\">Every student wrote at least once.</p>\n"_s;
    else
        html += u"<h3>Never wrote</h3>\n<ul id=\"never-wrote\" class=\"names\">%1</ul>\n"_s.arg(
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
    QString html = u"<section id=\"reactions\">\n<div class=\"keep\">\n<h2>Reactions</h2>\n"_s;
    const std::deque<TTallySample>& samples = record.Tallies().Entries();
    html += DroppedNote(record.Tallies().Dropped(), u"change"_s, u"changes"_s);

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
        html += u"<span class=\"swatch f%1\"></span>%2 "_s.arg(status).arg(FaceLabel(status));
    html += u"<span class=\"swatch pollband\"></span>poll</p>\n"_s;
    html += u"<svg id=\"tally\" class=\"chart\" viewBox=\"0 0 %1 %2\" role=\"img\" "
            u"aria-labelledby=\"tally-title\">\n<title id=\"tally-title\">Students showing each "
            u"face during the lesson</title>\n"_s.arg(N(ChartWidth), N(Bottom + 24));
    const std::deque<TPollResult>& polls = record.Polls().Entries();
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const double from = axis.X(polls[i].started);
        const double to = axis.X(polls[i].stopped.isValid() ? polls[i].stopped : axis.end);
        html += u"<rect class=\"poll\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">"
                u"<title>Poll %5: %6</title></rect>"_s
                    .arg(N(from), N(Top), N(std::max(2.0, to - from)), N(Bottom - Top))
                    .arg(i + 1)
                    .arg(Esc(polls[i].Text()));
    }
    for (int count = 0; count <= ceiling; count += step)
        html += u"<line class=\"grid\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                u"<text class=\"tick\" x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n"_s
                    .arg(N(PlotLeft), N(y(count)), N(PlotRight), N(PlotLeft - 6), N(y(count) + 4))
                    .arg(count);
    html += u"<text class=\"tick\" x=\"%1\" y=\"%2\" text-anchor=\"end\">students</text>\n"_s.arg(
        N(LabelRight - 24), N((Top + Bottom) / 2 + 4));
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
                QString::number(status), path, FaceLabel(status));
    }
    html += u"</svg>\n"_s;
    if (!samples.empty())
        html += u"<figcaption id=\"tally-now\">At the end: %1.</figcaption>\n"_s.arg(
            Esc(TallyDescription(samples.back().tally)));
    html += u"</figure>\n</div>\n"_s;
    html += u"<p>%1 of a student's face recorded.</p>\n"_s.arg(
        Plural(record.StatusChanges().Entries().size() + record.StatusChanges().Dropped(),
               u"change"_s, u"changes"_s));

    html += u"<h3>Quick polls</h3>\n"_s;
    html += DroppedNote(record.Polls().Dropped(), u"poll"_s, u"polls"_s);
    if (polls.empty()) {
        html += u"<p>No poll in this lesson.</p>\n"_s;
    } else {
        html += u"<table id=\"polls\">\n<thead><tr><th scope=\"col\">Asked</th><th scope=\"col\">"
                u"Closed</th><th scope=\"col\">Result</th></tr></thead>\n<tbody>\n"_s;
        for (const TPollResult& poll : polls)
            html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n"_s.arg(
                Clock(poll.started), Clock(poll.stopped), Esc(poll.Text()));
        html += u"</tbody>\n</table>\n"_s;
    }
    return html + u"</section>\n"_s;
}

QString Address(const QString& address) {
    if (address.isEmpty())
        return u"<span class=\"none\">none</span>"_s;
    if (!IsReportLink(address))
        return u"<span class=\"address\">%1</span>"_s.arg(Esc(address));
    const QUrl url(address, QUrl::StrictMode);
    return u"<a class=\"address\" href=\"%1\" rel=\"noopener noreferrer\">%2</a>"_s.arg(
        Esc(url.toString(QUrl::FullyEncoded)), Esc(address));
}

QString MaterialsSection(const TLessonRecord& record) {
    QString html =
        u"<section id=\"materials\">\n<div class=\"keep\">\n<h2>Course material</h2>\n"_s;
    html += DroppedNote(record.Pushes().Dropped(), u"push"_s, u"pushes"_s);
    if (record.Pushes().Empty())
        return html + u"<p>No course material was pushed.</p>\n</div>\n</section>\n"_s;
    // The first push goes with the heading onto the page, the rest continue the same list.
    html += u"<ol class=\"pushes\">\n"_s;
    int number = 0;
    for (const TCoursePushEntry& push : record.Pushes().Entries()) {
        if (++number == 2)
            html += u"</ol>\n</div>\n<ol class=\"pushes\" start=\"2\">\n"_s;
        const QString who =
            push.outbound ? u"Pushed to the class"_s : u"From %1"_s.arg(Esc(push.sender));
        html += u"<li class=\"push\"><p><time>%1</time> %2</p>\n<dl>"
                u"<dt>Main page</dt><dd>%3</dd><dt>Audio</dt><dd>%4</dd>"
                u"<dt>Video</dt><dd>%5</dd></dl></li>\n"_s.arg(
                    Clock(push.at), who, Address(push.mainPage), Address(push.audio),
                    Address(push.video));
    }
    return html + (number == 1 ? u"</ol>\n</div>\n</section>\n"_s : u"</ol>\n</section>\n"_s);
}

QString Board(const TBoardShot& shot, const QString& caption) {
    return u"<figure class=\"board\"><img src=\"data:image/png;base64,%1\" alt=\"%2\">"
           u"<figcaption>%2</figcaption></figure>\n"_s.arg(QString::fromLatin1(shot.png.toBase64()),
                                                           caption);
}

QString WhiteboardSection(const TLessonRecord& record) {
    QString html = u"<section id=\"whiteboard\">\n"_s;
    if (record.Boards().Empty() && record.FinalBoard().png.isEmpty())
        return html + u"<h2>Whiteboard</h2>\n<p>The whiteboard was not used.</p>\n</section>\n"_s;
    // The heading and the first board are kept together on paper; on screen they are part of
    // the row of boards.
    html += u"<div class=\"boards\">\n<div class=\"keep\">\n<h2>Whiteboard</h2>\n"_s;
    html += DroppedNote(record.Boards().Dropped(), u"board"_s, u"boards"_s);
    bool first = true;
    const auto add = [&](const QString& board) {
        html += board;
        if (first)
            html += u"</div>\n"_s;
        first = false;
    };
    for (const TBoardShot& shot : record.Boards().Entries())
        add(Board(shot, u"Sent at %1"_s.arg(Clock(shot.at))));
    if (!record.FinalBoard().png.isEmpty())
        add(Board(record.FinalBoard(),
                  u"At the end of the lesson, %1"_s.arg(Clock(record.FinalBoard().at))));
    return html + u"</div>\n</section>\n"_s;
}

QString TranscriptSection(const TLessonRecord& record, QString& colourStyles) {
    QString html = u"<section id=\"transcript\">\n<h2>Chat transcript</h2>\n"_s;
    html += DroppedNote(record.Transcript().Dropped(), u"line"_s, u"lines"_s);
    if (record.Transcript().Empty())
        return html + u"<p>Nobody wrote in the chat.</p>\n</section>\n"_s;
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
#attendance-table td, #polls td { white-space: nowrap; }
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

QByteArray LessonReportHtml(const TLessonRecord& record) {
    const bool running = !record.End().isValid();
    const QDateTime start = record.Start().isValid() ? record.Start() : record.LastMoment();
    const QDateTime end = running ? record.LastMoment() : record.End();
    const TimeAxis axis{start, end};
    const std::vector<AttendanceRow> rows =
        AttendanceRows(record.Roster(), record.Attendance(), end);
    const auto present = std::count_if(rows.begin(), rows.end(),
                                       [](const AttendanceRow& row) { return row.present; });

    QString body;
    body += u"<header>\n<h1>Lesson report: <span class=\"course\">%1</span></h1>\n"_s.arg(
        Esc(record.Course()));
    body += u"<dl class=\"facts\">\n"
            u"<dt>Course</dt><dd id=\"course\">%1</dd><dt>Teacher</dt><dd id=\"teacher\">%2</dd>\n"
            u"<dt>Date</dt><dd>%3</dd><dt>Duration</dt><dd>%4</dd>\n"
            u"<dt>Start</dt><dd>%5</dd><dt>End</dt><dd>%6</dd>\n"
            u"<dt>Students present</dt><dd id=\"present\">%7 of %8</dd>\n</dl>\n"_s.arg(
                Esc(record.Course()), Esc(record.Teacher()), Day(start),
                Duration(start.secsTo(end)), Clock(start),
                running ? Clock(end) + u" <span class=\"running\">(still running)</span>"_s
                        : Clock(end),
                QString::number(present), QString::number(rows.size()));
    body += u"<nav aria-label=\"Sections\"><ul><li><a href=\"#attendance\">Attendance</a></li>"
            u"<li><a href=\"#participation\">Participation</a></li>"
            u"<li><a href=\"#reactions\">Reactions</a></li>"
            u"<li><a href=\"#materials\">Course material</a></li>"
            u"<li><a href=\"#whiteboard\">Whiteboard</a></li>"
            u"<li><a href=\"#transcript\">Chat transcript</a></li></ul></nav>\n</header>\n"_s;
    body += u"<main>\n"_s;
    body += AttendanceSection(record, rows, axis);
    body += ParticipationSection(record);
    body += ReactionsSection(record, axis);
    body += MaterialsSection(record);
    body += WhiteboardSection(record);
    QString colourStyles;
    body += TranscriptSection(record, colourStyles);
    body += u"</main>\n"_s;

    QString html = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"_s;
    // Nothing in the file may load or run anything: pictures are inside it, styles are its own.
    html += u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            u"img-src data:; style-src 'unsafe-inline'\">\n"_s;
    html += u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"_s;
    html += u"<meta name=\"color-scheme\" content=\"light dark\">\n"_s;
    html += u"<title>Lesson report: %1, %2</title>\n"_s.arg(Esc(record.Course()), Day(start));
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
