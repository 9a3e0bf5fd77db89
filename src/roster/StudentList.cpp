/*
 * Keeps the course's students in seat order and finds them by name. Name lookups walk the list
 * from the front and return the first match under SameNameAsciiCase; the full-name form takes two
 * words from its text and looks up by those.
 */
#include "roster/StudentList.h"

#include "common/Codec.h"

void TStudent::SetStatusCode(int code) {
    if (code >= 0 && code < StatusCount)
        Status = static_cast<std::uint8_t>(code);
}

TStudent& TStudentList::Add() {
    items_.push_back(std::make_unique<TStudent>());
    return *items_.back();
}

// Compares addresses, not names, so a copy of an entry with the same names gives -1.
int TStudentList::IndexOf(const TStudent* student) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == student)
            return static_cast<int>(i);
    return -1;
}

bool SameNameAsciiCase(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Only a..z change, so "aNn" and "AnN" both fold to "ANN". Every other byte must match
    // exactly.
    auto fold = [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

TStudent* TStudentList::FindByName(const QByteArray& first, const QByteArray& last) {
    for (auto& entry : items_)
        if (SameNameAsciiCase(entry->FirstName, first) && SameNameAsciiCase(entry->LastName, last))
            return entry.get();
    return nullptr;
}

TStudent* TStudentList::FindByFullName(const QByteArray& fullName) {
    QByteArray rest = fullName;
    const QByteArray first = NextToken(rest, " ");
    const QByteArray last = NextToken(rest, " ");
    return FindByName(first, last);
}
