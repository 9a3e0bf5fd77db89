// classroom-sim: a local stand-in for the name server, the communication
// server and the image server, with a scripted class of students.

#include "Classroom.h"
#include "CommServer.h"
#include "CommandLine.h"
#include "Context.h"
#include "Faces.h"
#include "ImageServer.h"
#include "NameServer.h"
#include "WebServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <QSaveFile>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

using namespace sim;

namespace {

// The two ends of a socket pair: the handler writes to element 0, and the event loop reads element
// 1.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
    // The signal number goes across as one byte, so the reader can tell SIGUSR1 from the signals
    // that quit.
    const char byte = char(signal);
    // Nothing else is safe inside a signal handler; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}

// SIGUSR1 starts a new measured window of the lag figures; SIGTERM and SIGINT end the program.
bool installSignalHandlers(QObject* parent, const std::function<void()>& newWindow) {
    // A UNIX socket pair connects the signal handler to the event loop; if it cannot be made, the
    // caller treats that as a start-up error.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    // The notifier wakes the event loop whenever a byte from the handler is waiting.
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [newWindow] {
        char byte = 0;
        // Any byte other than SIGUSR1, and a failed read, quits the application.
        if (::read(signalPipe[1], &byte, 1) == 1 && byte == char(SIGUSR1))
            newWindow();
        else
            QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that a signal interrupts restart instead of failing.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGUSR1, &action, nullptr);
    // A client that vanishes while we write must not kill the process.
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

using tools::intOption;
using tools::OptionError;

// --busy: a full class that keeps the client's chat, seat map and lists moving.
constexpr int kBusyStudents = 40;
// 50 ms between events makes 20 events a second, the figure the busy option's help text computes.
constexpr int kBusyTickMs = 50;

// Names, passwords and courses travel as 8-bit text inside "$$$"-separated
// fields, so they must be Latin-1 and must not contain the separator or line ends.
QByteArray wireText(const QString& value, const QString& what) {
    for (QChar c : value) {
        // The check is done per character before converting, because toLatin1 would silently
        // replace characters outside Latin-1 instead of reporting them.
        if (c.unicode() > 0xFF)
            throw OptionError{
                QStringLiteral("%1 '%2' has characters outside Latin-1").arg(what, value)};
    }
    const QByteArray bytes = value.toLatin1();
    // A separator inside a value would split it into extra fields, and a CR or LF would end the
    // line early.
    if (bytes.contains(kSeparator) || bytes.contains('\r') || bytes.contains('\n'))
        throw OptionError{
            QStringLiteral("%1 '%2' must not contain '$$$' or line breaks").arg(what, value)};
    return bytes;
}

SimConfig readOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Local stand-in for the classroom's name, communication and image servers."));
    parser.addHelpOption();
    // A default-constructed SimConfig supplies the default values shown in the help text, so the
    // two cannot disagree.
    const SimConfig defaults;
    parser.addOptions({
        {QStringLiteral("name-port"), QStringLiteral("Name-server port (0 = any free port)."),
         QStringLiteral("port"), QString::number(defaults.namePort)},
        {QStringLiteral("comm-port"),
         QStringLiteral("Communication-server port (0 = any free port)."), QStringLiteral("port"),
         QString::number(defaults.commPort)},
        {QStringLiteral("image-port"), QStringLiteral("Image-server port (0 = any free port)."),
         QStringLiteral("port"), QString::number(defaults.imagePort)},
        {QStringLiteral("web-port"),
         QStringLiteral("Port of the web server for pushed course material (0 = any free port)."),
         QStringLiteral("port"), QString::number(defaults.webPort)},
        {QStringLiteral("students"),
         QStringLiteral("Number of scripted students (0-%1).").arg(kMaxStudents),
         QStringLiteral("n"), QString::number(defaults.students)},
        {QStringLiteral("courses"),
         QStringLiteral("Comma-separated course list; an empty value offers no course."),
         QStringLiteral("list"), QStringLiteral("Biology,Chemistry")},
        {QStringLiteral("teacher-first"), QStringLiteral("Teacher's first name."),
         QStringLiteral("name"), QStringLiteral("Ann")},
        {QStringLiteral("teacher-last"), QStringLiteral("Teacher's last name."),
         QStringLiteral("name"), QStringLiteral("Lee")},
        {QStringLiteral("password"),
         QStringLiteral("Teacher's password (the client sends 8417 for a blank one)."),
         QStringLiteral("text"), QStringLiteral("8417")},
        {QStringLiteral("skype-name"),
         QStringLiteral("Skype name sent to the client (default: first.last in lower case)."),
         QStringLiteral("name")},
        {QStringLiteral("tick-ms"), QStringLiteral("Milliseconds between scripted class events."),
         QStringLiteral("ms"), QString::number(defaults.tickMs)},
        {QStringLiteral("busy"),
         QStringLiteral("A busy class: %1 students and a class event every %2 ms, about %3 a "
                        "second (--students and --tick-ms still apply).")
             .arg(kBusyStudents)
             .arg(kBusyTickMs)
             .arg(1000 / kBusyTickMs)},
        {QStringLiteral("rate"),
         QStringLiteral("A busy class sending this many lines a second, about half chat and half "
                        "status reports (as --busy, but --tick-ms no longer applies)."),
         QStringLiteral("n")},
        {QStringLiteral("lag-file"),
         QStringLiteral("Ask the client to identify itself every half second and write how long "
                        "its answers take (median, p95, worst) to this file, every second and at "
                        "the end; SIGUSR1 starts the figures afresh."),
         QStringLiteral("file")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the class script (default: random)."),
         QStringLiteral("n")},
        {QStringLiteral("image-dir"),
         QStringLiteral("Folder whose *L.jpg face pictures the image server offers."),
         QStringLiteral("dir")},
        {QStringLiteral("no-faces"),
         QStringLiteral("Do not draw face pictures for the students; the image server then "
                        "offers only what --image-dir holds.")},
        {QStringLiteral("record"),
         QStringLiteral("Append every byte received from clients to this file."),
         QStringLiteral("file")},
        {QStringLiteral("quiet"),
         QStringLiteral("No log and no summary; only problems of the simulator itself show.")},
        {QStringLiteral("log"),
         QStringLiteral("Append the log to this file instead of writing it to stderr, which then "
                        "shows a summary line now and then. With --busy the log goes to a file "
                        "in the temporary folder unless this names one."),
         QStringLiteral("file")},
        {QStringLiteral("summary-every"),
         QStringLiteral("Seconds between summary lines while the log goes to a file."),
         QStringLiteral("s"), QString::number(defaults.summarySeconds)},
    });
    tools::parseOptions(parser, app.arguments());

    SimConfig cfg;
    cfg.namePort = quint16(intOption(parser, QStringLiteral("name-port"), 0, 65535));
    cfg.commPort = quint16(intOption(parser, QStringLiteral("comm-port"), 0, 65535));
    cfg.imagePort = quint16(intOption(parser, QStringLiteral("image-port"), 0, 65535));
    cfg.webPort = quint16(intOption(parser, QStringLiteral("web-port"), 0, 65535));
    // Port 0 may repeat, since each server then gets its own free port. Giving 5000 for both the
    // name and the comm port fails, because indexOf finds the first 5000 at index 0 while the
    // second one sits at index 1.
    const QList<quint16> fixed = {cfg.namePort, cfg.commPort, cfg.imagePort, cfg.webPort};
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        if (fixed[i] != 0 && fixed.indexOf(fixed[i]) != i)
            throw OptionError{QStringLiteral("the servers need different ports; %1 is given twice")
                                  .arg(fixed[i])};
    }
    if (parser.isSet(QStringLiteral("rate")))
        cfg.rate = intOption(parser, QStringLiteral("rate"), 1, 100000);
    // Giving --rate at all makes the class busy.
    cfg.busy = parser.isSet(QStringLiteral("busy")) || cfg.rate > 0;
    // A busy class without an explicit --students gets 40 students; an explicit value always goes
    // through the range check.
    cfg.students = cfg.busy && !parser.isSet(QStringLiteral("students"))
                       ? kBusyStudents
                       : intOption(parser, QStringLiteral("students"), 0, kMaxStudents);
    // The same rule holds for the tick: 50 ms when busy, otherwise the given value, which must lie
    // between 10 ms and one hour.
    cfg.tickMs = cfg.busy && !parser.isSet(QStringLiteral("tick-ms"))
                     ? kBusyTickMs
                     : intOption(parser, QStringLiteral("tick-ms"), 10, 3600000);

    cfg.courses.clear();
    // An empty --courses value splits into one empty item, which the trim check drops, leaving no
    // course at all.
    for (const QString& course : parser.value(QStringLiteral("courses")).split(QLatin1Char(','))) {
        // The client trims the chosen course, so offer it trimmed.
        const QString trimmed = course.trimmed();
        if (!trimmed.isEmpty())
            cfg.courses.append(wireText(trimmed, QStringLiteral("course")));
    }
    cfg.teacherFirst =
        wireText(parser.value(QStringLiteral("teacher-first")), QStringLiteral("first name"));
    cfg.teacherLast =
        wireText(parser.value(QStringLiteral("teacher-last")), QStringLiteral("last name"));
    cfg.password = wireText(parser.value(QStringLiteral("password")), QStringLiteral("password"));
    cfg.skypeName =
        parser.isSet(QStringLiteral("skype-name"))
            ? wireText(parser.value(QStringLiteral("skype-name")), QStringLiteral("Skype name"))
            : (cfg.teacherFirst + '.' + cfg.teacherLast).toLower();

    if (parser.isSet(QStringLiteral("seed"))) {
        const QString value = parser.value(QStringLiteral("seed")).trimmed();
        bool ok = false;
        // toUInt refuses signs, fractions and values beyond 32 bits, so a bad seed is reported
        // instead of wrapping.
        cfg.seed = value.toUInt(&ok);
        if (!ok)
            throw OptionError{
                QStringLiteral("--seed must be a whole number from 0 to 4294967295, not '%1'")
                    .arg(value)};
    } else {
        // Without --seed each run gets a fresh seed, which the start-up log line shows, so that
        // run can be repeated.
        cfg.seed = QRandomGenerator::system()->generate();
    }
    cfg.imageDir = parser.value(QStringLiteral("image-dir"));
    // An option given with an empty value is refused rather than treated as if it were absent.
    if (parser.isSet(QStringLiteral("image-dir")) && cfg.imageDir.isEmpty())
        throw OptionError{QStringLiteral("--image-dir needs a folder")};
    cfg.recordPath = parser.value(QStringLiteral("record"));
    if (parser.isSet(QStringLiteral("record")) && cfg.recordPath.isEmpty())
        throw OptionError{QStringLiteral("--record needs a file name")};
    cfg.studentFaces = !parser.isSet(QStringLiteral("no-faces"));
    cfg.lagFile = parser.value(QStringLiteral("lag-file"));
    if (parser.isSet(QStringLiteral("lag-file")) && cfg.lagFile.isEmpty())
        throw OptionError{QStringLiteral("--lag-file needs a file name")};
    cfg.quiet = parser.isSet(QStringLiteral("quiet"));
    cfg.logPath = parser.value(QStringLiteral("log"));
    if (parser.isSet(QStringLiteral("log")) && cfg.logPath.isEmpty())
        throw OptionError{QStringLiteral("--log needs a file name")};
    // A busy class sends about twenty lines a second: a log of each would flood the terminal.
    if (cfg.busy && cfg.logPath.isEmpty())
        cfg.logPath = QDir::temp().filePath(
            QStringLiteral("classroom-sim-%1.log").arg(QCoreApplication::applicationPid()));
    cfg.summarySeconds = intOption(parser, QStringLiteral("summary-every"), 1, 3600);
    return cfg;
}

// Every accepted connection gets its own session, numbered per server.
template <typename SessionType>
QTcpServer* listenOn(SimContext& ctx, quint16 port, const QString& what, QObject* parent) {
    // The servers listen on the loopback address only, so only programs on this machine can
    // connect.
    auto* server = new QTcpServer(parent);
    if (!server->listen(QHostAddress::LocalHost, port))
        throw OptionError{QStringLiteral("cannot listen for the %1 on port %2: %3")
                              .arg(what)
                              .arg(port)
                              .arg(server->errorString())};
    // The counter is shared by every copy of the lambda and starts at 0, so the first session of
    // each server is number 1.
    auto counter = std::make_shared<int>(0);
    QObject::connect(server, &QTcpServer::newConnection, server, [server, &ctx, counter] {
        // Draining in a loop picks up every connection that was waiting when the signal was
        // handled.
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            // Sessions are children of their server, and start runs only once the derived session
            // is fully built.
            auto* session = new SessionType(socket, ctx, ++*counter, server);
            session->start();
        }
    });
    return server;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("classroom-sim"));

    SimContext ctx;
    // The clock starts before anything else, so lag figures and restarts are measured from program
    // start.
    ctx.clock.start();
    // The lag figures replace the file's contents whole, so a reader never sees half of them.
    const auto writeLag = [&ctx] {
        // QSaveFile writes to a temporary file and replaces the target only on commit; if the open
        // fails, this write is skipped without a message.
        QSaveFile file(ctx.config.lagFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(ctx.lag.report(ctx.clock.elapsed()));
            file.commit();
        }
    };
    try {
        ctx.config = readOptions(app);
        // The logger is rebuilt from the options; until this line, the default-built one in ctx is
        // in use.
        ctx.log = Logger(ctx.config.quiet);
        if (!ctx.config.quiet && !ctx.config.logPath.isEmpty()) {
            QString error;
            if (!ctx.log.toFile(ctx.config.logPath, &error))
                throw OptionError{QStringLiteral("cannot open the log file '%1': %2")
                                      .arg(ctx.config.logPath, error)};
            ctx.log.summary(QStringLiteral("the log goes to %1; a summary every %2 s follows")
                                .arg(ctx.config.logPath)
                                .arg(ctx.config.summarySeconds));
        }
        ctx.roster = makeRoster(ctx.config.students);
        if (ctx.config.studentFaces) {
            // An empty result for a non-empty roster means the JPEG files could not be written,
            // which is warned about rather than treated as fatal.
            ctx.pictures = drawStudentFaces(ctx.roster);
            if (ctx.pictures.isEmpty() && !ctx.roster.isEmpty())
                ctx.log.warn(QStringLiteral("cannot write JPEG pictures; the students have no "
                                            "face pictures"));
            else
                ctx.log.info(
                    QStringLiteral("images"),
                    QStringLiteral("drew %1 student face picture(s)").arg(ctx.pictures.size()));
        }
        // Pictures from a folder take the place of drawn ones of the same name.
        QString error;
        // The folder is loaded after the drawing, so its pictures replace drawn ones with the same
        // name.
        if (!ctx.config.imageDir.isEmpty() &&
            !loadPictureFolder(ctx.config.imageDir, ctx.pictures, ctx.log, &error))
            throw OptionError{error};
        if (!ctx.config.recordPath.isEmpty() && !ctx.recorder.open(ctx.config.recordPath, &error))
            throw OptionError{QStringLiteral("cannot open the record file '%1': %2")
                                  .arg(ctx.config.recordPath, error)};

        QTcpServer* name =
            listenOn<NameSession>(ctx, ctx.config.namePort, QStringLiteral("name server"), &app);
        QTcpServer* comm = listenOn<CommSession>(ctx, ctx.config.commPort,
                                                 QStringLiteral("communication server"), &app);
        QTcpServer* image =
            listenOn<ImageSession>(ctx, ctx.config.imagePort, QStringLiteral("image server"), &app);
        // With port 0, serverPort gives the port actually chosen; the simulator reads these
        // values, not the configured ones.
        ctx.commPort = comm->serverPort();
        ctx.imagePort = image->serverPort();
        auto* web = new WebServer(ctx, &app);
        if (!web->listen(QHostAddress::LocalHost, ctx.config.webPort))
            throw OptionError{QStringLiteral("the web server cannot listen on port %1: %2")
                                  .arg(ctx.config.webPort)
                                  .arg(web->errorString())};
        // The base address uses the port actually bound, and publish builds the home page from it,
        // so the page's links point back at this server.
        ctx.webBase = "http://127.0.0.1:" + QByteArray::number(web->serverPort());
        web->publish(ctx.webBase);
        // A SIGUSR1 restarts the lag figures at the current elapsed time.
        if (!installSignalHandlers(&app, [&ctx] { ctx.lag.restart(ctx.clock.elapsed()); }))
            throw OptionError{QStringLiteral("cannot set up signal handling")};

        const QString ready =
            QStringLiteral("classroom-sim listening name=%1 comm=%2 image=%3 web=%4\n")
                .arg(name->serverPort())
                .arg(ctx.commPort)
                .arg(ctx.imagePort)
                .arg(web->serverPort());
        // The ready line goes to stdout and is flushed at once, so a script that starts the
        // simulator can read every port, freely chosen ones included, as soon as the servers
        // listen.
        std::fputs(ready.toLatin1().constData(), stdout);
        std::fflush(stdout);
    } catch (const OptionError& e) {
        // A fresh non-quiet logger is used so that start-up errors show even with --quiet; any
        // such error exits with status 2.
        Logger(false).warn(e.text);
        return 2;
    }

    // From here on the options are only read, through this reference.
    const SimConfig& cfg = ctx.config;
    ctx.log.info(QStringLiteral("sim"),
                 QStringLiteral("teacher %1 %2, courses [%3], %4%5 student(s), %6, seed %7")
                     .arg(printable(cfg.teacherFirst), printable(cfg.teacherLast),
                          printable(cfg.courses.join(',')),
                          cfg.busy ? QStringLiteral("busy class of ") : QString())
                     .arg(cfg.students)
                     .arg(cfg.rate > 0
                              ? QStringLiteral("%1 lines a second").arg(cfg.rate)
                              : QStringLiteral("a class event every %1 ms").arg(cfg.tickMs))
                     .arg(cfg.seed));
    // With the log in a file the terminal sees how the class goes, now and then.
    QTimer summary;
    // The summary reports counters that the sessions update as they send lines and open or close
    // connections.
    QObject::connect(&summary, &QTimer::timeout, &app, [&ctx] {
        ctx.log.summary(QStringLiteral("%1 lines sent, %2 students online, %3 connections")
                            .arg(ctx.stats.linesSent)
                            .arg(ctx.stats.studentsOnline())
                            .arg(ctx.stats.connections));
    });
    // Summaries run only when the log goes to a file, since otherwise the log itself already shows
    // on the terminal.
    if (!cfg.quiet && !cfg.logPath.isEmpty())
        summary.start(cfg.summarySeconds * 1000);
    QTimer lagWriter;
    QObject::connect(&lagWriter, &QTimer::timeout, &app, writeLag);
    // The lag file is rewritten every second while the program runs.
    if (!cfg.lagFile.isEmpty())
        lagWriter.start(1000);
    const int rc = app.exec();
    // A last write after the event loop ends keeps the file's figures up to the moment the program
    // stops.
    if (!cfg.lagFile.isEmpty())
        writeLag();
    ctx.log.info(QStringLiteral("sim"), QStringLiteral("stopped"));
    return rc;
}
