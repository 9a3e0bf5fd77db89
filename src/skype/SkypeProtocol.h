#pragma once

// The text protocol of the messenger link without any transport: the word tables, which
// positions each protocol version supports, and cutting a reply into tokens. Every text is a
// byte string passed through unchanged.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

// Each type is the position of its word in its table; the enumerators spell the words.
// clang-format off
enum class TSkypeUserStatus : int {
    UNKNOWN, ONLINE, OFFLINE, AWAY, NA, DND, INVISIBLE, LOGGEDOUT, SKYPEME
};
enum class TSkypeConnStatus : int { OFFLINE, CONNECTING, PAUSING, ONLINE, LOGGEDOUT };
enum class TSkypeSearchType : int {
    USERS, FRIENDS, CALLS, ACTIVECALLS, MISSEDCALLS, MESSAGES, MISSEDMESSAGES, CHATS, ACTIVECHATS,
    MISSEDCHATS, RECENTCHATS, BOOKMARKEDCHATS, CHATMESSAGES, MISSEDCHATMESSAGES
};
enum class TSkypeUserProperty : int {
    HANDLE, FULLNAME, BIRTHDAY, SEX, LANGUAGE, COUNTRY, PROVINCE, CITY, PHONE_HOME, PHONE_OFFICE,
    PHONE_MOBILE, HOMEPAGE, ABOUT, HASCALLEQUIPMENT, BUDDYSTATUS, ISAUTHORIZED, ISBLOCKED,
    DISPLAYNAME, ONLINESTATUS, LASTONLINETIMESTAMP
};
enum class TSkypeCallProperty : int {
    TIMESTAMP, PARTNER_HANDLE, PARTNER_DISPNAME, CONF_ID, JOIN_CONFERENCE, CONF_PARTICIPANT,
    CONF_PARTICIPANTS_COUNT, TYPE, STATUS, FAILUREREASON, SUBJECT, PSTN_NUMBER, DURATION, SEEN,
    DTMF, PSTN_STATUS
};
enum class TSkypeMessageProperty : int {
    TIMESTAMP, PARTNER_HANDLE, PARTNER_DISPNAME, CONF_ID, TYPE, STATUS, SEEN, FAILUREREASON, BODY
};
enum class TSkypeChatProperty : int {
    NAME, TIMESTAMP, ADDER, STATUS, POSTERS, MEMBERS, TOPIC, CHATMESSAGES, ACTIVEMEMBERS,
    FRIENDLYNAME
};
enum class TSkypeChatMsgProperty : int {
    CHATNAME, TIMESTAMP, FROM_HANDLE, FROM_DISPNAME, TYPE, USERS, LEAVEREASON, BODY, STATUS, SEEN
};
enum class TSkypePrivilege : int { SKYPEOUT };
enum class TSkypeProfile : int { PSTN_BALANCE, PSTN_BALANCE_CURRENCY };
// clang-format on

namespace SkypeBits {
// Positions 0..n-1.
constexpr quint32 All(int n) {
    return n >= 32 ? ~0u : (1u << n) - 1;
}
template <typename E> constexpr quint32 Of(std::initializer_list<E> positions) {
    quint32 bits = 0;
    for (E position : positions)
        bits |= 1u << static_cast<int>(position);
    return bits;
}
} // namespace SkypeBits

// For each type: its words in position order and, for protocols 1 to 4, the positions that
// protocol supports as a bit set.
template <typename E> struct SkypeTable;

template <> struct SkypeTable<TSkypeUserStatus> {
    using E = TSkypeUserStatus;
    static constexpr std::array<std::string_view, 9> Words = {
        "UNKNOWN", "ONLINE", "OFFLINE", "AWAY", "NA", "DND", "INVISIBLE", "LOGGEDOUT", "SKYPEME"};
    static constexpr std::array<quint32, 4> Support = {
        SkypeBits::All(9) & ~SkypeBits::Of({E::SKYPEME}), SkypeBits::All(9), SkypeBits::All(9),
        SkypeBits::All(9)};
};

template <> struct SkypeTable<TSkypeConnStatus> {
    static constexpr std::array<std::string_view, 5> Words = {"OFFLINE", "CONNECTING", "PAUSING",
                                                              "ONLINE", "LOGGEDOUT"};
    static constexpr std::array<quint32, 4> Support = {SkypeBits::All(5), SkypeBits::All(5),
                                                       SkypeBits::All(5), SkypeBits::All(5)};
};

template <> struct SkypeTable<TSkypeSearchType> {
    using E = TSkypeSearchType;
    static constexpr std::array<std::string_view, 14> Words = {
        "USERS",       "FRIENDS",         "CALLS",        "ACTIVECALLS",       "MISSEDCALLS",
        "MESSAGES",    "MISSEDMESSAGES",  "CHATS",        "ACTIVECHATS",       "MISSEDCHATS",
        "RECENTCHATS", "BOOKMARKEDCHATS", "CHATMESSAGES", "MISSEDCHATMESSAGES"};
    static constexpr quint32 UpToMissedMessages = SkypeBits::All(7);
    static constexpr std::array<quint32, 4> Support = {
        UpToMissedMessages, UpToMissedMessages,
        SkypeBits::Of({E::USERS, E::FRIENDS, E::CALLS, E::ACTIVECALLS, E::MISSEDCALLS,
                       E::MISSEDMESSAGES, E::CHATS, E::CHATMESSAGES, E::MISSEDCHATMESSAGES}),
        SkypeBits::All(14) & ~SkypeBits::Of({E::MESSAGES})};
};

template <> struct SkypeTable<TSkypeUserProperty> {
    static constexpr std::array<std::string_view, 20> Words = {
        "HANDLE",     "FULLNAME",         "BIRTHDAY",     "SEX",
        "LANGUAGE",   "COUNTRY",          "PROVINCE",     "CITY",
        "PHONE_HOME", "PHONE_OFFICE",     "PHONE_MOBILE", "HOMEPAGE",
        "ABOUT",      "HASCALLEQUIPMENT", "BUDDYSTATUS",  "ISAUTHORIZED",
        "ISBLOCKED",  "DISPLAYNAME",      "ONLINESTATUS", "LASTONLINETIMESTAMP"};
    static constexpr std::array<quint32, 4> Support = {SkypeBits::All(20), SkypeBits::All(20),
                                                       SkypeBits::All(20), SkypeBits::All(20)};
};

template <> struct SkypeTable<TSkypeCallProperty> {
    using E = TSkypeCallProperty;
    // clang-format off
    static constexpr std::array<std::string_view, 16> Words = {
        "TIMESTAMP", "PARTNER_HANDLE", "PARTNER_DISPNAME", "CONF_ID", "JOIN_CONFERENCE",
        "CONF_PARTICIPANT", "CONF_PARTICIPANTS_COUNT", "TYPE", "STATUS", "FAILUREREASON",
        "SUBJECT", "PSTN_NUMBER", "DURATION", "SEEN", "DTMF", "PSTN_STATUS"};
    // clang-format on
    static constexpr quint32 WithoutConferences =
        SkypeBits::All(16) & ~SkypeBits::Of({E::JOIN_CONFERENCE, E::CONF_PARTICIPANT,
                                             E::CONF_PARTICIPANTS_COUNT, E::SEEN, E::DTMF});
    static constexpr std::array<quint32, 4> Support = {
        WithoutConferences, WithoutConferences, WithoutConferences,
        SkypeBits::All(16) & ~SkypeBits::Of({E::JOIN_CONFERENCE, E::SEEN, E::DTMF})};
};

template <> struct SkypeTable<TSkypeMessageProperty> {
    using E = TSkypeMessageProperty;
    static constexpr std::array<std::string_view, 9> Words = {
        "TIMESTAMP", "PARTNER_HANDLE", "PARTNER_DISPNAME", "CONF_ID", "TYPE",
        "STATUS",    "SEEN",           "FAILUREREASON",    "BODY"};
    static constexpr quint32 WithoutSeen = SkypeBits::All(9) & ~SkypeBits::Of({E::SEEN});
    static constexpr std::array<quint32, 4> Support = {WithoutSeen, WithoutSeen, 0, 0};
};

template <> struct SkypeTable<TSkypeChatProperty> {
    using E = TSkypeChatProperty;
    static constexpr std::array<std::string_view, 10> Words = {
        "NAME",    "TIMESTAMP", "ADDER",        "STATUS",        "POSTERS",
        "MEMBERS", "TOPIC",     "CHATMESSAGES", "ACTIVEMEMBERS", "FRIENDLYNAME"};
    static constexpr std::array<quint32, 4> Support = {
        0, 0, SkypeBits::All(10) & ~SkypeBits::Of({E::CHATMESSAGES}), SkypeBits::All(10)};
};

template <> struct SkypeTable<TSkypeChatMsgProperty> {
    using E = TSkypeChatMsgProperty;
    static constexpr std::array<std::string_view, 10> Words = {
        "CHATNAME", "TIMESTAMP",   "FROM_HANDLE", "FROM_DISPNAME", "TYPE",
        "USERS",    "LEAVEREASON", "BODY",        "STATUS",        "SEEN"};
    static constexpr quint32 WithoutSeen = SkypeBits::All(10) & ~SkypeBits::Of({E::SEEN});
    static constexpr std::array<quint32, 4> Support = {0, 0, WithoutSeen, WithoutSeen};
};

template <> struct SkypeTable<TSkypePrivilege> {
    static constexpr std::array<std::string_view, 1> Words = {"SKYPEOUT"};
    static constexpr std::array<quint32, 4> Support = {1, 1, 1, 1};
};

template <> struct SkypeTable<TSkypeProfile> {
    static constexpr std::array<std::string_view, 2> Words = {"PSTN_BALANCE",
                                                              "PSTN_BALANCE_CURRENCY"};
    static constexpr std::array<quint32, 4> Support = {0, 0, 0, SkypeBits::All(2)};
};

// The position of a word, matched exactly (letter case matters); a word not in the table, the
// empty word included, is position 0.
template <typename E> E WordPosition(QByteArrayView word) {
    const std::string_view text(word.data(), size_t(word.size()));
    const auto& words = SkypeTable<E>::Words;
    const auto found = std::find(words.begin(), words.end(), text);
    return found == words.end() ? E{0} : E(found - words.begin());
}

template <typename E> QByteArray WordOf(E position) {
    const auto& words = SkypeTable<E>::Words;
    const int at = static_cast<int>(position);
    if (at < 0 || at >= int(words.size()))
        return {};
    return QByteArray(words[at].data(), qsizetype(words[at].size()));
}

// Whether protocol `protocol` supports the position. The tables know protocols 1 to 4; a lower
// number is treated as 1 and a higher one as 4.
template <typename E> bool Supported(E position, int protocol) {
    const int at = static_cast<int>(position);
    if (at < 0 || at >= int(SkypeTable<E>::Words.size()))
        return false;
    const quint32 bits = SkypeTable<E>::Support[std::clamp(protocol, 1, 4) - 1];
    return (bits >> at) & 1u;
}

// Delimiter sets for CutToken.
inline constexpr char SpaceDelimiter[] = " ";
inline constexpr char SearchDelimiters[] = " ,";

// Skips delimiters, takes the following run of non-delimiters as the token, skips the
// delimiters after it and leaves the rest in `text`. A text without a token gives an empty
// token and an empty rest.
QByteArray CutToken(QByteArray& text, const char* delimiters = SpaceDelimiter);

// The text of a copy-data record: its bytes up to the first zero byte, or all of them when
// there is none.
QByteArray DecodeCopyData(const QByteArray& data);

// A token as a number, or `fallback` when it is none.
int TokenToInt(const QByteArray& token, int fallback);
