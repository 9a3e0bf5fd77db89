#include "report/LessonReport.h"

#include "common/WireColor.h"
#include "report/ReportCharts.h"
#include "report/ReportText.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QPageSize>
#include <QPalette>
#include <QTime>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ReportHtml;

// The page's own style sheet, a resource so that it is kept and edited as CSS. The report may
// be linked from a static library, where nothing else would pull the resource's registration
// into the program; registering twice is harmless.
static QString Styles() {
    static const QString styles = [] {
        Q_INIT_RESOURCE(report);
        QFile file(u":/report/LessonReport.css"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return styles;
}

namespace {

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

// ---- Sections -----------------------------------------------------------------------------

QString AttendanceSection(const LessonRecord& record, const std::vector<AttendanceRow>& rows,
                          const TimeAxis& axis) {
    QString html = u"<section id=\"attendance\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Attendance")));
    // The saved file's table, its words in the teacher's language.
    html += u"<table id=\"attendance-table\">\n<thead><tr>"_s;
    for (const AttendanceColumn column : AttendanceColumns)
        html += u"<th scope=\"col\">%1</th>"_s.arg(
            HtmlEscaped(AttendanceHeading(column, AttendanceLanguage::Translated)));
    html += u"</tr></thead>\n<tbody>\n"_s;
    for (const AttendanceRow& row : rows) {
        html += u"<tr>"_s;
        for (const AttendanceColumn column : AttendanceColumns)
            html += u"<td>%1</td>"_s.arg(
                HtmlEscaped(AttendanceCell(row, column, AttendanceLanguage::Translated)));
        html += u"</tr>\n"_s;
    }
    html += u"</tbody>\n</table>\n"_s;
    return html + TimelineChart(record, rows, axis) + u"</section>\n"_s;
}

QString ParticipationSection(const LessonRecord& record) {
    QString html = u"<section id=\"participation\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Participation")));
    html += MessagesChart(record) + u"</div>\n"_s;

    const std::vector<MessageCount>& counts = record.Messages();
    QStringList silent;
    for (const MessageCount& count : counts)
        if (count.onRoster && count.publicMessages + count.privateMessages == 0)
            silent << u"<li>%1</li>"_s.arg(HtmlEscaped(count.name));
    if (silent.isEmpty())
        html += u"<p id=\"never-wrote\">%1</p>\n"_s.arg(HtmlEscaped(
            QCoreApplication::translate("LessonReport", "Every student wrote at least once.")));
    else
        //: The heading of the list of students who wrote no chat message.
        html += u"<h3>%1</h3>\n<ul id=\"never-wrote\" class=\"names\">%2</ul>\n"_s.arg(
            HtmlEscaped(QCoreApplication::translate("LessonReport", "Never wrote")),
            silent.join(QString()));
    return html + u"</section>\n"_s;
}

QString ReactionsSection(const LessonRecord& record, const TimeAxis& axis) {
    QString html = u"<section id=\"reactions\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Reactions")));
    html += DroppedNote(
        record.Tallies().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n change of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n changes of this lesson; only "
                                             "the newest are kept.")});
    html += TallyChart(record, axis) + u"</div>\n"_s;
    html += u"<p>%1</p>\n"_s.arg(HtmlEscaped(Counted(
        record.StatusChanges().Entries().size() + record.StatusChanges().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "%n change of a student's face recorded."),
         QT_TRANSLATE_N_NOOP("LessonReport", "%n changes of a student's face recorded.")})));

    html += u"<h3>%1</h3>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Quick polls")));
    html += DroppedNote(
        record.Polls().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n poll of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n polls of this lesson; only "
                                             "the newest are kept.")});
    const std::deque<PollResult>& polls = record.Polls().Entries();
    if (polls.empty()) {
        html += u"<p>%1</p>\n"_s.arg(
            HtmlEscaped(QCoreApplication::translate("LessonReport", "No poll in this lesson.")));
    } else {
        html += u"<table id=\"polls\">\n<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">"
                u"%2</th><th scope=\"col\">%3</th></tr></thead>\n<tbody>\n"_s.arg(
                    //: A column of the polls table: when the poll was asked.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Asked")),
                    //: A column of the polls table: when the poll was closed.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Closed")),
                    //: A column of the polls table: the answers the poll got.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Result")));
        for (const PollResult& poll : polls)
            html += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n"_s.arg(
                Clock(poll.started), Clock(poll.stopped), HtmlEscaped(poll.Text()));
        html += u"</tbody>\n</table>\n"_s;
    }
    return html + u"</section>\n"_s;
}

QString Address(const QString& address) {
    if (address.isEmpty())
        //: In the list of course material pushed: this address was not given.
        return u"<span class=\"none\">%1</span>"_s.arg(
            HtmlEscaped(QCoreApplication::translate("LessonReport", "none")));
    if (!IsReportLink(address))
        return u"<span class=\"address\">%1</span>"_s.arg(HtmlEscaped(address));
    const QUrl url(address, QUrl::StrictMode);
    return u"<a class=\"address\" href=\"%1\" rel=\"noopener noreferrer\">%2</a>"_s.arg(
        HtmlEscaped(url.toString(QUrl::FullyEncoded)), HtmlEscaped(address));
}

QString MaterialsSection(const LessonRecord& record) {
    QString html = u"<section id=\"materials\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Course material")));
    html += DroppedNote(
        record.Pushes().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n push of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n pushes of this lesson; only "
                                             "the newest are kept.")});
    if (record.Pushes().Empty())
        return html +
               u"<p>%1</p>\n</div>\n</section>\n"_s.arg(HtmlEscaped(
                   QCoreApplication::translate("LessonReport", "No course material was pushed.")));
    // The first push goes with the heading onto the page, the rest continue the same list.
    html += u"<ol class=\"pushes\">\n"_s;
    int number = 0;
    for (const CoursePushEntry& push : record.Pushes().Entries()) {
        if (++number == 2)
            html += u"</ol>\n</div>\n<ol class=\"pushes\" start=\"2\">\n"_s;
        QString who = QCoreApplication::translate("LessonReport", "Pushed to the class");
        if (!push.outbound)
            //: Course material pushed to the teacher: %1 is who pushed it.
            who = QCoreApplication::translate("LessonReport", "From %1").arg(push.sender);
        html += u"<li class=\"push\"><p><time>%1</time> %2</p>\n<dl>"
                u"<dt>%3</dt><dd>%4</dd><dt>%5</dt><dd>%6</dd>"
                u"<dt>%7</dt><dd>%8</dd></dl></li>\n"_s.arg(
                    Clock(push.at), HtmlEscaped(who),
                    //: The web page of pushed course material.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Main page")),
                    Address(push.mainPage),
                    //: The sound of pushed course material.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Audio")),
                    Address(push.audio),
                    //: The film of pushed course material.
                    HtmlEscaped(QCoreApplication::translate("LessonReport", "Video")),
                    Address(push.video));
    }
    return html + (number == 1 ? u"</ol>\n</div>\n</section>\n"_s : u"</ol>\n</section>\n"_s);
}

// A board with its caption, which is plain text (escaped here).
QString Board(const BoardShot& shot, const QString& caption) {
    return u"<figure class=\"board\"><img src=\"data:image/png;base64,%1\" alt=\"%2\">"
           u"<figcaption>%2</figcaption></figure>\n"_s.arg(QString::fromLatin1(shot.png.toBase64()),
                                                           HtmlEscaped(caption));
}

QString WhiteboardSection(const LessonRecord& record) {
    QString html = u"<section id=\"whiteboard\">\n"_s;
    if (record.Boards().Empty() && record.FinalBoard().png.isEmpty())
        return html + u"<h2>%1</h2>\n<p>%2</p>\n</section>\n"_s.arg(
                          HtmlEscaped(QCoreApplication::translate("LessonReport", "Whiteboard")),
                          HtmlEscaped(QCoreApplication::translate("LessonReport",
                                                                  "The whiteboard was not used.")));
    // The heading and the first board are kept together on paper; on screen they are part of
    // the row of boards.
    html += u"<div class=\"boards\">\n<div class=\"keep\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Whiteboard")));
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
    for (const BoardShot& shot : record.Boards().Entries())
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

// What the teacher did to the class, one list ordered by time: the meeting sheets with their
// texts, privileges granted and revoked, the class-wide switches, the pushes and the boards.
QString TeacherSection(const LessonRecord& record) {
    QString html = u"<section id=\"teacher\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "What the teacher did")));
    html += DroppedNote(
        record.TeacherActions().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n action of this lesson; "
                                             "only the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n actions of this lesson; "
                                             "only the newest are kept.")});
    struct Item {
        QDateTime at;
        QString html; // after the time
    };
    std::vector<Item> items;
    const auto text = [](const char* words) {
        return HtmlEscaped(QCoreApplication::translate("LessonReport", words));
    };
    const auto named = [](const char* words, const QString& student) {
        return HtmlEscaped(QCoreApplication::translate("LessonReport", words).arg(student));
    };
    for (const TeacherAction& action : record.TeacherActions().Entries()) {
        QString what;
        switch (action.kind) {
        case TeacherActionKind::MeetingSheet:
            what = text(QT_TRANSLATE_NOOP("LessonReport", "Meeting sheet sent")) +
                   u"<dl class=\"sheet\"><dt>%1</dt><dd>%2</dd><dt>%3</dt><dd>%4</dd>"
                   u"<dt>%5</dt><dd>%6</dd><dt>%7</dt><dd>%8</dd></dl>"_s.arg(
                       //: A field of the meeting sheet.
                       text(QT_TRANSLATE_NOOP("LessonReport", "Purpose")),
                       HtmlEscaped(action.purpose, HtmlLineBreaks::Keep),
                       //: A field of the meeting sheet: the day of the meeting.
                       text(QT_TRANSLATE_NOOP("LessonReport", "Meeting date")),
                       HtmlEscaped(action.date, HtmlLineBreaks::Keep),
                       //: A field of the meeting sheet.
                       text(QT_TRANSLATE_NOOP("LessonReport", "Agenda")),
                       HtmlEscaped(action.agenda, HtmlLineBreaks::Keep),
                       //: A field of the meeting sheet.
                       text(QT_TRANSLATE_NOOP("LessonReport", "Conclusion")),
                       HtmlEscaped(action.conclusion, HtmlLineBreaks::Keep));
            break;
        case TeacherActionKind::PushPermission:
            what = action.on
                       ? named(QT_TRANSLATE_NOOP("LessonReport", "Push permission granted to %1"),
                               action.student)
                       : named(QT_TRANSLATE_NOOP("LessonReport", "Push permission revoked from %1"),
                               action.student);
            break;
        case TeacherActionKind::ImagePermission:
            what =
                action.on
                    ? named(QT_TRANSLATE_NOOP("LessonReport", "Image management granted to %1"),
                            action.student)
                    : named(QT_TRANSLATE_NOOP("LessonReport", "Image management revoked from %1"),
                            action.student);
            break;
        case TeacherActionKind::PrivateTalk:
            what = action.on ? text(QT_TRANSLATE_NOOP("LessonReport", "Private talking disabled"))
                             : text(QT_TRANSLATE_NOOP("LessonReport", "Private talking allowed"));
            break;
        case TeacherActionKind::OnlyToTeacher:
            what = action.on ? text(QT_TRANSLATE_NOOP("LessonReport",
                                                      "Pushes only to the teacher switched on"))
                             : text(QT_TRANSLATE_NOOP("LessonReport",
                                                      "Pushes only to the teacher switched off"));
            break;
        }
        items.push_back({action.at, what});
    }
    for (const CoursePushEntry& push : record.Pushes().Entries())
        if (push.outbound)
            // The address is a link in the course material's own section.
            items.push_back(
                {push.at,
                 text(QT_TRANSLATE_NOOP("LessonReport", "Course material pushed to the class")) +
                     u" <span class=\"address\">%1</span>"_s.arg(HtmlEscaped(push.mainPage))});
    for (const BoardShot& shot : record.Boards().Entries())
        items.push_back(
            {shot.at, text(QT_TRANSLATE_NOOP("LessonReport", "Board sent to the class"))});
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
    if (items.empty())
        return html + u"<p>%1</p>\n</section>\n"_s.arg(text(QT_TRANSLATE_NOOP(
                          "LessonReport", "The teacher sent nothing and changed no permission.")));
    html += u"<ol class=\"teacher-actions\">\n"_s;
    for (const Item& item : items)
        html += u"<li><time>%1</time> %2</li>\n"_s.arg(Clock(item.at), item.html);
    return html + u"</ol>\n</section>\n"_s;
}

QString TranscriptSection(const LessonRecord& record, QString& colourStyles, bool whole) {
    QString html = u"<section id=\"transcript\">\n<h2>%1</h2>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Chat transcript")));
    if (!whole)
        return html +
               u"<p id=\"transcript-left-out\">%1</p>\n</section>\n"_s.arg(HtmlEscaped(Counted(
                   record.Transcript().Count(),
                   {QT_TRANSLATE_N_NOOP("LessonReport", "The transcript had %n line; it is left "
                                                        "out of this report."),
                    QT_TRANSLATE_N_NOOP("LessonReport",
                                        "The transcript had %n lines; they are left "
                                        "out of this report.")})));
    html += DroppedNote(
        record.Transcript().Dropped(),
        {QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n line of this lesson; only "
                                             "the newest are kept."),
         QT_TRANSLATE_N_NOOP("LessonReport", "Left out: the first %n lines of this lesson; only "
                                             "the newest are kept.")});
    if (record.Transcript().Empty())
        return html + u"<p>%1</p>\n</section>\n"_s.arg(HtmlEscaped(QCoreApplication::translate(
                          "LessonReport", "Nobody wrote in the chat.")));
    // Colours are the senders' own choice, against the transcript's white as in the window;
    // system colours are taken from a light palette for the same reason.
    const QPalette paper(QColor(0xF0, 0xF0, 0xF0));
    QMap<std::int32_t, int> classes;
    html += u"<div class=\"chat\" role=\"log\">\n"_s;
    for (const TranscriptEntry& line : record.Transcript().Entries()) {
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
        const QString time =
            line.at.isValid() ? u"<time>%1</time> "_s.arg(Clock(line.at)) : QString();
        html += u"<div class=\"%1\">%2%3</div>\n"_s.arg(kind, time, HtmlEscaped(line.text));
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
    {u"teacher", QT_TRANSLATE_NOOP("LessonReport", "What the teacher did")},
    {u"transcript", QT_TRANSLATE_NOOP("LessonReport", "Chat transcript")},
};

// One fact in the report's header: the label and the value as HTML, with the value's element id
// where tests and readers look it up.
QString Fact(const QString& label, const QString& valueHtml, const QString& id = {}) {
    return u"<dt>%1</dt><dd%2>%3</dd>"_s.arg(
        HtmlEscaped(label), id.isEmpty() ? QString() : u" id=\"%1\""_s.arg(id), valueHtml);
}

} // namespace

bool IsReportLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s || scheme == u"file"_s;
}

bool TranscriptFitsReport(const LessonRecord& record) {
    return record.Transcript().Count() <= ShortTranscriptLines;
}

QByteArray LessonReportHtml(const LessonRecord& record, const QDateTime& now,
                            const std::vector<ReportSection>& more, const ReportOptions& options) {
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
        AttendanceRows(record.Roster(), record.Attendance(), end, start);
    const auto present = std::count_if(rows.begin(), rows.end(),
                                       [](const AttendanceRow& row) { return row.present; });

    QString body;
    //: The page's heading: %1 is the course.
    body += u"<header>\n<h1>%1</h1>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Lesson report: %1"))
            .arg(u"<span class=\"course\">%1</span>"_s.arg(HtmlEscaped(record.Course()))));
    QString endTime = Clock(end);
    if (running)
        //: After the time the report was made, for a lesson that has not ended.
        endTime += u" <span class=\"running\">%1</span>"_s.arg(
            HtmlEscaped(QCoreApplication::translate("LessonReport", "(still running)")));
    body += u"<dl class=\"facts\">\n"_s;
    //: The course the lesson belongs to.
    body += Fact(QCoreApplication::translate("LessonReport", "Course"),
                 HtmlEscaped(record.Course()), u"course"_s);
    body += Fact(QCoreApplication::translate("LessonReport", "Teacher"),
                 HtmlEscaped(record.Teacher()), u"teacher"_s);
    body += u"\n"_s;
    //: The day of the lesson.
    body += Fact(QCoreApplication::translate("LessonReport", "Date"), Day(start));
    body += Fact(QCoreApplication::translate("LessonReport", "Duration"),
                 HtmlEscaped(Duration(start.secsTo(end))));
    body += u"\n"_s;
    //: The time of day the lesson started.
    body += Fact(QCoreApplication::translate("LessonReport", "Start"), Clock(start));
    //: The time of day the lesson ended.
    body += Fact(QCoreApplication::translate("LessonReport", "End"), endTime);
    body += u"\n"_s;
    //: %1 students were present of the %2 on the class list.
    const QString presentOfAll = QCoreApplication::translate("LessonReport", "%1 of %2")
                                     .arg(QString::number(present), QString::number(rows.size()));
    body += Fact(QCoreApplication::translate("LessonReport", "Students present"),
                 HtmlEscaped(presentOfAll), u"present"_s);
    body += u"\n</dl>\n"_s;
    QString links;
    const auto link = [&links](const QString& id, const QString& title) {
        links += u"<li><a href=\"#%1\">%2</a></li>"_s.arg(HtmlEscaped(id), HtmlEscaped(title));
    };
    for (const SectionLink& section : SectionLinks) {
        // The added sections come before the transcript, in the contents as on the page.
        if (QStringView(section.id) == u"transcript")
            for (const ReportSection& added : more)
                link(added.id, added.title);
        link(QString::fromUtf16(section.id),
             QCoreApplication::translate("LessonReport", section.title));
    }
    //: The name of the table of contents, for screen readers.
    body += u"<nav aria-label=\"%1\"><ul>%2</ul></nav>\n</header>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Sections")), links);
    body += u"<main>\n"_s;
    body += AttendanceSection(record, rows, axis);
    body += ParticipationSection(record);
    body += ReactionsSection(record, axis);
    body += MaterialsSection(record);
    body += WhiteboardSection(record);
    body += TeacherSection(record);
    for (const ReportSection& added : more)
        body += added.html;
    QString colourStyles;
    body += TranscriptSection(record, colourStyles, options.wholeTranscript);
    body += u"</main>\n"_s;

    // The language the report's own words are in, for screen readers and hyphenation.
    //: The code of the language of this translation, as the lang attribute of a web page wants
    //: it (de, fr, es, pl, zh-CN).
    const QString language = QCoreApplication::translate("LessonReport", "en");
    QString html = u"<!DOCTYPE html>\n<html lang=\""_s + HtmlEscaped(language) +
                   u"\">\n<head>\n<meta charset=\"utf-8\">\n"_s;
    // Nothing in the file may load or run anything: pictures are inside it, styles are its own.
    html += u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            u"img-src data:; style-src 'unsafe-inline'\">\n"_s;
    html += u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"_s;
    html += u"<meta name=\"color-scheme\" content=\"light dark\">\n"_s;
    //: The title of the page: %1 is the course, %2 the day of the lesson.
    html += u"<title>%1</title>\n"_s.arg(
        HtmlEscaped(QCoreApplication::translate("LessonReport", "Lesson report: %1, %2")
                        .arg(record.Course(), Day(start))));
    html += u"<style>\n"_s + Styles() + colourStyles + u"</style>\n"_s;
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
