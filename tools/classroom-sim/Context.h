// What the three servers share: the configuration, the scripted class, the face
// pictures on offer, the byte recorder and the log.
#pragma once

#include "LagProbe.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace sim {

struct SimConfig {
    quint16 namePort = 5400;
    quint16 commPort = 5401;
    quint16 imagePort = 5402;
    quint16 webPort = 5403;
    int students = 12;
    QList<QByteArray> courses{"Biology", "Chemistry"};
    QByteArray teacherFirst = "Ann";
    QByteArray teacherLast = "Lee";
    QByteArray password = "8417";
    QByteArray skypeName = "ann.lee";
    int tickMs = 1500;
    // A busy class: course pushes keep an ordinary class's pace in time however short the tick.
    bool busy = false;
    // Class lines a second in the busy mix (about half chat, half status reports); 0: one event
    // per tick instead.
    int rate = 0;
    // Where the lag figures go (see LagProbe.h); empty: the client is not probed.
    QString lagFile;
    quint32 seed = 0;
    QString imageDir;
    bool studentFaces = true; // draw face pictures for the class at start-up
    QString recordPath;
    bool quiet = false;
    // Where the log goes instead of stderr; empty: stderr. A busy class logs to a file.
    QString logPath;
    int summarySeconds = 10; // between summary lines on stderr while the log goes to a file
};

struct StudentName {
    QByteArray first;
    QByteArray last;
    QByteArray fullName() const { return first + ' ' + last; }
};

class Logger {
public:
    explicit Logger(bool quiet) : quiet_(quiet) {}
    // From now on the log goes to the file (appended) instead of stderr.
    bool toFile(const QString& path, QString* error);
    void info(const QString& who, const QString& what) const;
    // Problems with the simulator itself are shown even with --quiet, on stderr and in the file.
    void warn(const QString& what) const;
    // A line for the terminal even while the log goes to a file.
    void summary(const QString& what) const;

private:
    bool quiet_;
    std::shared_ptr<QFile> file_;
};

// What the summary line tells: the lines the servers sent, the connections open, and per
// teaching communication-server connection how many students are online.
struct SimStats {
    qint64 linesSent = 0;
    int connections = 0;
    QMap<int, int> onlineByConnection;
    int studentsOnline() const;
};

// Appends every byte the client sends, on any server, to one file.
class Recorder {
public:
    bool open(const QString& path, QString* error);
    void write(const QByteArray& bytes);

private:
    QFile file_;
    bool failed_ = false;
};

struct SimContext {
    SimConfig config;
    QList<StudentName> roster;
    // Large face pictures by file name, as the image server hands them out;
    // uploads and deletes from the teacher change it.
    QMap<QByteArray, QByteArray> pictures;
    Recorder recorder;
    Logger log{false};
    SimStats stats;
    LagProbe lag;
    QElapsedTimer clock;  // started at start-up; the lag probe's times are read from it
    quint16 commPort = 0; // the ports actually listened on
    quint16 imagePort = 0;
    QByteArray webBase; // "http://127.0.0.1:<port>" of the course-material web server

    // With no courses on offer the client can only answer with an empty name.
    bool courseAccepted(const QByteArray& course) const {
        return config.courses.isEmpty() ? course.isEmpty() : config.courses.contains(course);
    }
};

} // namespace sim
