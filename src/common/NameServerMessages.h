#pragma once

// Every message of the dialogue with the name server, as bytes and without widgets. The server
// leads with a line; the client answers some of them with one line of its own.
//
// Fields are cut at the separator one by one: a missing field reads as empty, fields beyond
// those a message uses are ignored, and a field that must be a number raises the conversion
// error ("'x' is not a valid integer value") unless a parse says otherwise.

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <optional>

// An inbound line: its code and the fields after it, still joined.
struct NameServerLine {
    int code = 0;
    QByteArray rest;
};

// Null for a line without the marker in front, or whose code is no number: both are dropped
// without a word. Unknown codes are the caller's to ignore.
std::optional<NameServerLine> ParseNameServerLine(QByteArray line);

// Code 1: every field is a course, blanks kept; a second list adds to the first. A separator
// at the very end adds no empty course.
QByteArrayList ParseCourseList(QByteArray rest);

// Code 2: host, communication port, image port, each trimmed of blanks. They are stored as they
// are read, so a port that is no number (or is missing) raises the conversion error with the
// fields before it already stored.
void ReadServerAssignment(QByteArray rest, QByteArray& host, int& commPort, int& imagePort);

struct PersonName {
    QByteArray first;
    QByteArray last;
};

// Code 3: first and last name pairs in seat order, untrimmed; a first name without its last
// name gets an empty one.
QList<PersonName> ParseRoster(QByteArray rest);

// Codes 5 (the account name for the messenger) and 9 (a notice that ends the program): the
// first field; the rest of the line is ignored.
QByteArray ParseSkypeAccount(QByteArray rest);
QByteArray ParseFatalNotice(QByteArray rest);

// The client's lines, framed and ready for the transport (which adds CR LF).
// Answer to code 0: "2", first name, last name, password.
QByteArray CredentialsReplyLine(const QByteArray& first, const QByteArray& last,
                                const QByteArray& password);
// Answer to code 1: the chosen course alone.
QByteArray CourseChoiceLine(const QByteArray& course);
// Answer to code 2: the marker alone, without a separator.
QByteArray ServerAssignmentAckLine();
