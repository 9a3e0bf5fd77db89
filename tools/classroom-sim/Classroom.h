// The scripted students of one communication-server connection: who is online,
// which expression each one shows, and what they say. Pure logic, no sockets.
#pragma once

#include "Context.h"

#include <QRandomGenerator>
#include <functional>
#include <optional>

namespace sim {

// The fixed class of `count` students; the same names every run so that the
// class list and the scripted traffic can be checked by tests.
QList<StudentName> makeRoster(int count);
inline constexpr int kMaxStudents = 5000;

// One inbound line of the communication server: sender, then code and payload.
struct OutMessage {
    QByteArray first;
    QByteArray last;
    QList<QByteArray> fields;
};

class ClassScript {
public:
    // Of the ticks that would push the course material, one in `pushOneIn` does and the others
    // see someone leave: a class with short ticks then pushes no more often than one with the
    // ordinary tick, rather than many times a minute.
    ClassScript(QList<StudentName> roster, quint32 seed,
                std::function<bool(const StudentName&)> hasPictures, int pushOneIn = 1);

    // The status list for a freshly identified teacher: "9", the teacher's
    // status, then first name, last name and status of everyone online.
    QList<QByteArray> statusList(int teacherStatus) const;
    // The next scripted event; nullopt when the class is empty.
    std::optional<OutMessage> tick();
    // The next line of a class at a given rate: about half chat, half status reports, among
    // them now and then a private question to the teacher or a crying face from one of a few
    // students who need help; nullopt when the class is empty.
    std::optional<OutMessage> busyLine();
    // Students answer the teacher at one of the next ticks.
    void teacherSpokePublicly();
    void teacherSpokePrivately(const QByteArray& recipientFullName);
    // The addresses a student pushes now and then (main page, audio, video); the first push
    // comes with the next event, so a new teacher soon sees the course page.
    void setCourseMaterial(QList<QByteArray> addresses);
    int online() const;

private:
    struct Student {
        StudentName name;
        int status = 0; // 0 offline, 1..7 expressions
    };
    OutMessage statusReport(int who, int status);
    OutMessage coursePush(int who) const;
    OutMessage chat(int who, const QByteArray& code, const QList<QByteArray>& lines, bool audio);
    int pick(bool online);
    int randomExpression(int avoid);
    int helpSeeker();

    QList<Student> students_;
    QRandomGenerator rng_;
    std::function<bool(const StudentName&)> hasPictures_;
    QList<OutMessage> pending_;
    QList<QByteArray> material_;
    int pushOneIn_;
};

} // namespace sim
