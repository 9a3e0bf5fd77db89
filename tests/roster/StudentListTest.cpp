/*
 * Builds a five-entry roster and checks its lookups and the status rules of one student.
 * FindByName folds case only for ASCII letters and returns the earliest of duplicate entries.
 * FindByFullName splits a full name at spaces and uses its first two words. SetStatusCode keeps
 * the old status when it rejects a code. IndexOf turns each lookup result back into a position, or
 * -1 for null.
 */
#include "roster/StudentList.h"

#include <gtest/gtest.h>

namespace {

// Positions: 0 and 2 are both Tom Reed, 1 is Mary Jones, 3 is a name with non-ASCII letters, and 4
// is Solo with an empty last name.
TStudentList MakeClass() {
    TStudentList list;
    for (const auto& [first, last] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Tom", "Reed"},
                                                                    {"Mary", "Jones"},
                                                                    {"Tom", "Reed"},
                                                                    {"Zoë", "Ångström"},
                                                                    {"Solo", ""}}) {
        TStudent& s = list.Add();
        s.FirstName = first;
        s.LastName = last;
    }
    return list;
}

TEST(TStudentList, FindByNameFoldsOnlyAsciiLettersAndTakesTheFirstMatch) {
    TStudentList list = MakeClass();
    struct Case {
        QByteArray first, last;
        int index; // -1: not found
    };
    // For example, ZOë finds entry 3 because only Z and O differ in case, while ZOË also differs
    // in Ë, which is not folded.
    const Case cases[] = {
        {"TOM", "reed", 0},                               // both names in another case
        {"Tom ", "Reed", -1},                             // no trimming
        {"Tom", "Reed", 0},                               // duplicates: the earlier entry
        {"Mary", "Jones", 1},    {"ZOË", "Ångström", -1}, // non-ASCII letters are not folded
        {"zoë", "ångström", -1}, {"ZOë", "Ångström", 3},  // only the ASCII letters differ
        {"Zoë", "Ångström", 3},  {"Solo", "", 4},         {"Ann", "Lee", -1},
    };
    for (const Case& c : cases) {
        const TStudent* found = list.FindByName(c.first, c.last);
        EXPECT_EQ(list.IndexOf(found), c.index) << c.first.constData() << "|" << c.last.constData();
        if (c.index < 0) {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST(TStudentList, FindByFullNameUsesTheFirstTwoWords) {
    TStudentList list = MakeClass();
    EXPECT_EQ(list.IndexOf(list.FindByFullName("mary JONES")), 1);
    EXPECT_EQ(list.IndexOf(list.FindByFullName("Mary Jones Smith")), 1);
    EXPECT_EQ(list.IndexOf(list.FindByFullName("Solo")), 4); // no space: empty last name
    // The two spaces make the second word empty, so Mary is looked up with an empty last name and
    // no entry matches.
    EXPECT_EQ(list.FindByFullName("Mary  Jones"), nullptr);  // the second word is empty
    EXPECT_EQ(list.IndexOf(list.FindByFullName(list.Item(4).FullName())), 4);
}

TEST(TStudent, FullNameAndStatusCodes) {
    TStudent s;
    s.FirstName = "Solo";
    // FullName adds the space even when the last name is empty.
    EXPECT_EQ(s.FullName(), "Solo ");
    s.SetStatusCode(3);
    EXPECT_EQ(s.Status, 3);
    for (int ignored : {8, 255, -1, 1000})
        s.SetStatusCode(ignored);
    EXPECT_EQ(s.Status, 3);
    EXPECT_TRUE(s.Online());
    s.SetStatusCode(0);
    EXPECT_EQ(s.Status, 0);
    EXPECT_FALSE(s.Online());
}

TEST(TStudentList, ClearDestroysAllEntries) {
    TStudentList list = MakeClass();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindByName("Tom", "Reed"), nullptr);
}

} // namespace
