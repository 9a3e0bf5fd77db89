#pragma once

// The class list of the chosen course, in seat order, and the per-person state the classroom
// follows. Names are protocol bytes, kept exactly as the name server sent them.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// Status values run from 0 (offline) to 7; each has its face icon.
inline constexpr int StatusCount = 8;

class TStudent {
public:
    QByteArray FirstName;
    QByteArray LastName;
    std::uint8_t Status = 0; // 0 offline; 1..7 online with that expression
    bool CanPush = false;
    bool CanManageImages = false;
    std::int32_t FaceImageMode = 0; // 1: own face pictures; anything else: built-in icons

    QByteArray FullName() const { return FirstName + ' ' + LastName; }
    bool Online() const { return Status != 0; }
    // Takes values 0..7; anything else leaves the status as it was.
    void SetStatusCode(int code);
};

class TStudentList {
public:
    TStudent& Add();
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TStudent& Item(int index) { return *items_.at(static_cast<size_t>(index)); }
    const TStudent& Item(int index) const { return *items_.at(static_cast<size_t>(index)); }
    // Position of the entry in seat order, or -1 when it is not in this list.
    int IndexOf(const TStudent* student) const;

    // First entry whose names equal the given ones, ASCII letters compared without case; no
    // trimming. Null when there is none.
    TStudent* FindByName(const QByteArray& first, const QByteArray& last);
    // "First Last": the first word is the first name, the second the last name.
    TStudent* FindByFullName(const QByteArray& fullName);

private:
    // Entries are held by pointer so references handed out stay valid while the list grows.
    std::vector<std::unique_ptr<TStudent>> items_;
};

// Equality of names with only a..z folded onto A..Z.
bool SameNameAsciiCase(const QByteArray& a, const QByteArray& b);
