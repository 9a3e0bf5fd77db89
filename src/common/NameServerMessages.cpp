/*
 * Splits name-server lines into a code and the rest, and builds the client's replies.
 * ParseNameServerLine peels off the marker and the code. Each per-code parser then uses NextToken
 * to consume its own copy of the rest, one field at a time.
 */
#include "common/NameServerMessages.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"

std::optional<NameServerLine> ParseNameServerLine(QByteArray line) {
    // The line is taken by value so that NextToken can consume it. Once the marker and the code
    // are gone, what remains is the rest returned below.
    if (NextToken(line) != MessageMarker)
        return std::nullopt;
    try {
        // WireToInt raises ConversionError for a code that is no number. Catching it here turns
        // the line into a silent null instead of an error for the caller.
        const int code = WireToInt(NextToken(line));
        return NameServerLine{code, line};
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

QByteArrayList ParseCourseList(QByteArray rest) {
    QByteArrayList courses;
    // The loop runs until NextToken has consumed the whole rest, so every field it cuts off
    // becomes a course.
    while (!rest.isEmpty())
        courses.append(NextToken(rest));
    return courses;
}

void ReadServerAssignment(QByteArray rest, QByteArray& host, int& commPort, int& imagePort) {
    host = TrimBlanks(NextToken(rest));
    // Each port is converted right after it is read. So a bad communication port leaves host
    // stored and both ports unchanged.
    commPort = WireToInt(TrimBlanks(NextToken(rest)));
    imagePort = WireToInt(TrimBlanks(NextToken(rest)));
}

QList<PersonName> ParseRoster(QByteArray rest) {
    QList<PersonName> names;
    // Each pass takes one pair. With an odd number of fields, the last NextToken finds the rest
    // empty and gives the empty last name.
    while (!rest.isEmpty()) {
        PersonName name;
        name.first = NextToken(rest);
        name.last = NextToken(rest);
        names.append(name);
    }
    return names;
}

QByteArray ParseSkypeAccount(QByteArray rest) {
    return NextToken(rest);
}

QByteArray ParseFatalNotice(QByteArray rest) {
    return NextToken(rest);
}

QByteArray CredentialsReplyLine(const QByteArray& first, const QByteArray& last,
                                const QByteArray& password) {
    // With first "Ann", last "Lee" and password "pw", this joins the fields "2", "Ann", "Lee" and
    // "pw" and frames them as one message.
    return FrameMessage(
        JoinFields({QByteArray::number(NameServerCode::CredentialsReply), first, last, password}));
}

QByteArray CourseChoiceLine(const QByteArray& course) {
    return FrameMessage(course);
}

QByteArray ServerAssignmentAckLine() {
    // The marker is returned bare, not through FrameMessage, so no separator follows it.
    return MessageMarker;
}
