// messenger-standin: a local stand-in for the desktop messenger that the client's Skype page
// checks the teacher's online status with. It joins the desktop bus, announces that its API is
// available, answers attach requests as told and replies to the client's few commands.

#include "CommandLine.h"
#include "Messenger.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusError>

#include <cstdio>

namespace {

using tools::intOption;
using tools::OptionError;

// An empty busAddress means the session bus.
struct Options {
    MessengerConfig config;
    QString busAddress;
    bool printNumbers = false;
};

// Any bad option throws OptionError; --help prints the options and exits inside parseOptions.
Options readOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in for the desktop messenger on the D-Bus session bus."));
    parser.addHelpOption();
    // These defaults equal MessengerConfig's, so an unset option leaves the config as constructed.
    parser.addOptions({
        {QStringLiteral("bus"),
         QStringLiteral("Address of the bus to join (default: session bus)."),
         QStringLiteral("address")},
        {QStringLiteral("attach"),
         QStringLiteral("Answer to an attach request: accept, ask (pending, then accepted after "
                        "--ask-delay), refuse or unavailable."),
         QStringLiteral("answer"), QStringLiteral("accept")},
        {QStringLiteral("ask-delay"),
         QStringLiteral("Milliseconds before an asked attach is accepted."), QStringLiteral("ms"),
         QStringLiteral("3000")},
        {QStringLiteral("protocol"), QStringLiteral("Highest protocol spoken (1-4)."),
         QStringLiteral("n"), QStringLiteral("4")},
        {QStringLiteral("status"), QStringLiteral("Online status reported for every user."),
         QStringLiteral("word"), QStringLiteral("ONLINE")},
        {QStringLiteral("print-message-numbers"),
         QStringLiteral("Print the attach and discover message numbers and exit.")},
        {QStringLiteral("quiet"), QStringLiteral("No log on stderr.")},
    });
    tools::parseOptions(parser, app.arguments());

    Options options;
    options.busAddress = parser.value(QStringLiteral("bus"));
    // An unset --bus and "--bus ''" both give an empty value; isSet tells them apart.
    if (parser.isSet(QStringLiteral("bus")) && options.busAddress.isEmpty())
        throw OptionError{QStringLiteral("--bus needs an address")};
    const QString attach = parser.value(QStringLiteral("attach"));
    // The match is exact and case-sensitive, so "Accept" is rejected.
    if (attach == QLatin1String("accept"))
        options.config.attach = AttachAnswer::Accept;
    else if (attach == QLatin1String("ask"))
        options.config.attach = AttachAnswer::Ask;
    else if (attach == QLatin1String("refuse"))
        options.config.attach = AttachAnswer::Refuse;
    else if (attach == QLatin1String("unavailable"))
        options.config.attach = AttachAnswer::Unavailable;
    else
        throw OptionError{
            QStringLiteral("--attach must be accept, ask, refuse or unavailable, not '%1'")
                .arg(attach)};
    // The protocol range keeps answer() from ever granting more than 4.
    options.config.askDelayMs = intOption(parser, QStringLiteral("ask-delay"), 0, 3600000);
    options.config.highestProtocol = intOption(parser, QStringLiteral("protocol"), 1, 4);
    const QString status = parser.value(QStringLiteral("status"));
    // The status is put into a space-separated reply that ends at a NUL, so a space or NUL would
    // split or cut it.
    if (status.contains(QLatin1Char(' ')) || status.contains(QChar(0)))
        throw OptionError{QStringLiteral("--status must be one word")};
    options.config.status = status.toLatin1();
    options.config.quiet = parser.isSet(QStringLiteral("quiet"));
    options.printNumbers = parser.isSet(QStringLiteral("print-message-numbers"));
    return options;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("messenger-standin"));
    // Declared before the try so it can be assigned inside it and used after it.
    Options options;
    try {
        options = readOptions(app);
    } catch (const OptionError& error) {
        std::fprintf(stderr, "messenger-standin: %s\n", error.text.toLocal8Bit().constData());
        // Exit status 2 marks option errors, a missing bus and a failed start alike; --help and
        // the number printout exit with 0.
        return 2;
    }
    if (options.printNumbers) {
        // Prints the same numbers the Messenger computes, so another participant's numbers can be
        // checked against them.
        std::printf("SkypeControlAPIAttach=%u SkypeControlAPIDiscover=%u\n",
                    messageNumber("SkypeControlAPIAttach"),
                    messageNumber("SkypeControlAPIDiscover"));
        return 0;
    }

    // A given address opens a private connection named "messenger" instead of the session bus.
    const QDBusConnection bus =
        options.busAddress.isEmpty()
            ? QDBusConnection::sessionBus()
            : QDBusConnection::connectToBus(options.busAddress, QStringLiteral("messenger"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "messenger-standin: no bus to join: %s\n",
                     bus.lastError().message().toLocal8Bit().constData());
        return 2;
    }
    Messenger messenger(bus, options.config);
    // Connected before start(), which emits ready() at once when the name is granted immediately.
    QObject::connect(&messenger, &Messenger::ready, [&messenger] {
        std::printf("messenger-standin ready handle=%s\n",
                    messenger.handle().toLocal8Bit().constData());
        std::fflush(stdout);
    });
    QString error;
    if (!messenger.start(error)) {
        std::fprintf(stderr, "messenger-standin: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // The event loop delivers broadcasts, Send calls, timers and async replies, and runs until the
    // process is ended.
    return app.exec();
}
