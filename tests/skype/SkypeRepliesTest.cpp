/*
 * Checks how TSkypeControl turns reply text into events, with no messenger and no bus involved.
 * Most cases run through one table: a PROTOCOL reply first sets the protocol in force, then the
 * reply itself is dispatched, and the lines SkypeEventLog recorded are compared in order. The
 * other tests cover what dispatch is built on: cutting tokens, reading zero-ended copy-data
 * blocks, the word tables that map reply words to enum positions, and which values each protocol
 * supports.
 */
#include "QtPrinters.h"
#include "SkypeEventLog.h"

#include "skype/SkypeControl.h"
#include "skype/SkypeProtocol.h"

#include <gtest/gtest.h>

namespace {

// An address where no bus runs: the component parses replies without hearing from anyone.
const QString NoBus = QStringLiteral("unix:path=/nonexistent/quorvane-no-bus");

// One row of the shared reply table. events lists the lines SkypeEventLog should record, in firing
// order; an empty list means the reply is dropped without any event.
struct ReplyCase {
    int protocol; // in force when the reply comes
    const char* reply;
    QStringList events;
};

// Used by both table tests. Values keep their inner and trailing spaces. A word that is missing or
// not in its table maps to position 0. A reply whose id is not a non-negative number, or an ERROR
// with code 0 or no number, is dropped. USERSTATUS or MUTE with nothing after them give no event,
// while USER alice and AUDIO_IN still fire with an empty value. A word the protocol does not
// support fires NotSupported first and then its own event anyway.
const ReplyCase ReplyCases[] = {
    // USER: name, property word, then the value with its inner and trailing spaces.
    {4, "USER alice ONLINESTATUS ONLINE", {"UserInfo(alice,18,ONLINE)"}},
    {4, "USER alice MOOD_TEXT hello world", {"UserInfo(alice,0,hello world)"}},
    {4, "USER   bob   FULLNAME   Bob  Hill ", {"UserInfo(bob,1,Bob  Hill )"}},
    {4, "USER alice", {"UserInfo(alice,0,)"}},
    {4, "USER", {}},
    {4, "USERSTATUS AWAY", {"UserStatus(3)"}},
    {4, "USERSTATUS away", {"UserStatus(0)"}}, // words match with their letter case
    {4, "USERSTATUS", {}},
    {1,
     "USERSTATUS SKYPEME",
     {"NotSupported(Received Userstatus \"SKYPEME\" should not have been reveived (Protocol 1))",
      "UserStatus(8)"}},
    {4, "CONNSTATUS ONLINE", {"ConnStatus(3)"}},
    {4, "ERROR 68 Access denied", {"Error(68,Access denied)"}},
    {4, "ERROR 0 nothing wrong", {}},
    {4, "ERROR x", {}},
    {4, "NAME Tamrel  App. ", {"Name(Tamrel  App. )"}},
    {4, "PONG", {"Pong"}},
    {4, "CALL 5 STATUS INPROGRESS", {"CallInfo(5,8,INPROGRESS)"}},
    {4, "CALL 7", {"CallInfo(7,0,)"}},
    {4, "CALL x STATUS RINGING", {}},
    {4, "CALL -2 STATUS RINGING", {}},
    {1,
     "CALL 9 DTMF 5",
     {"NotSupported(Received call property \"DTMF\" should not have been reveived (Protocol 1))",
      "CallInfo(9,14,5)"}},
    {2, "MESSAGE 12 BODY see you", {"MessageInfo(12,8,see you)"}},
    {3,
     "MESSAGE 12 SEEN TRUE",
     {"NotSupported(Received message property \"SEEN\" should not have been reveived "
      "(Protocol 3))",
      "MessageInfo(12,6,TRUE)"}},
    {4, "CURRENTUSERHANDLE ann.lee", {"CurrentUserHandle(ann.lee)"}},
    {4, "CURRENTUSERHANDLE", {}},
    // Search results: space and comma both separate.
    {4, "FRIENDS alice, bob,carol", {"SearchResult(1,alice|bob|carol)"}},
    {4, "USERS ann", {"SearchResult(0,ann)"}},
    {4, "CALLS 1, 2", {"SearchResult(2,1|2)"}},
    {4, "MISSEDCALLS", {"SearchResult(4,)"}},
    {4,
     "MESSAGES 3",
     {"NotSupported(Search result of type \"MESSAGES\" should not have been received "
      "(Protocol 4))",
      "SearchResult(5,3)"}},
    {1, "MISSEDMESSAGES 4,5", {"SearchResult(6,4|5)"}},
    {1,
     "CHATS #a",
     {"NotSupported(Search result of type \"CHATS\" should not have been received (Protocol 1))",
      "SearchResult(7,#a)"}},
    {3, "CHATMESSAGES 40 41", {"SearchResult(12,40|41)"}},
    {4, "CALLHISTORYCHANGED", {"CallHistoryChanged"}},
    {4, "IMHISTORYCHANGED", {"IMHistoryChanged"}},
    {4, "AUDIO_IN Mic 2", {"AudioIn(Mic)"}},
    {4, "AUDIO_IN", {"AudioIn()"}},
    {4, "AUDIO_OUT Speakers", {"AudioOut(Speakers)"}},
    {4, "MUTE OFF", {"Mute(false)"}},
    {4, "MUTE ON", {"Mute(true)"}},
    {4, "MUTE", {}},
    {4, "PRIVILEGE SKYPEOUT TRUE", {"Privilege(0,true)"}},
    {4, "PRIVILEGE SKYPEOUT true", {"Privilege(0,false)"}},
    {4, "PRIVILEGE SKYPEOUT", {}},
    {4, "PRIVILEGE", {}},
    {4, "PROFILE PSTN_BALANCE 250", {"Profile(0,250)"}},
    {4, "PROFILE PSTN_BALANCE", {}},
    {2,
     "PROFILE PSTN_BALANCE_CURRENCY EUR",
     {"NotSupported(Received profile info \"PSTN_BALANCE_CURRENCY\" should not have been "
      "reveived (Protocol 2))",
      "Profile(1,EUR)"}},
    // Outside 1 to 4: below uses protocol 1's sets, above protocol 4's; the text keeps the number.
    {9, "PROFILE PSTN_BALANCE 1", {"Profile(0,1)"}},
    {0,
     "PROFILE PSTN_BALANCE 1",
     {"NotSupported(Received profile info \"PSTN_BALANCE\" should not have been reveived "
      "(Protocol 0))",
      "Profile(0,1)"}},
    {4, "SKYPEVERSION 2.0.1", {"Version(2.0.1)"}},
    {4, "SKYPEVERSION", {}},
    {3, "CHAT #ann/$bob;1 TOPIC Hi there", {"ChatInfo(#ann/$bob;1,6,Hi there)"}},
    {2,
     "CHAT #ann/$bob;1 TOPIC Hi",
     {"NotSupported(Received chat property \"TOPIC\" should not have been reveived (Protocol 2))",
      "ChatInfo(#ann/$bob;1,6,Hi)"}},
    {4, "CHAT", {}},
    {3, "CHATMESSAGE 40 BODY hi you", {"ChatMsgInfo(40,7,hi you)"}},
    {4,
     "CHATMESSAGE 40 SEEN",
     {"NotSupported(Received chatmessage property \"SEEN\" should not have been reveived "
      "(Protocol 4))",
      "ChatMsgInfo(40,9,)"}},
    {4, "CHATMESSAGE abc BODY hi", {}},
    // Reply words are matched exactly; anything else is dropped.
    {4, "user alice ONLINESTATUS ONLINE", {}},
    {4, "HELLO there", {}},
    {4, "", {}},
};

// One control and one log serve every row, so each row's PROTOCOL reply overwrites the protocol
// left by the row before.
TEST(SkypeReplies, EveryReplyWordFiresItsEventWithTheDecodedParts) {
    // A null parent and an address where no bus runs; DispatchReply works from the text alone.
    TSkypeControl control(nullptr, NoBus);
    SkypeEventLog log(control);
    for (const ReplyCase& c : ReplyCases) {
        // Dispatching a PROTOCOL reply is how the test sets the protocol in force. It also fires
        // Protocol(n), which is why the log is cleared after it and not before.
        control.DispatchReply("PROTOCOL " + QByteArray::number(c.protocol));
        log.lines.clear();
        control.DispatchReply(c.reply);
        EXPECT_EQ(log.lines, c.events) << c.reply;
    }
}

// The same rows with no handler assigned at all, so dispatch has to skip each empty event slot
// rather than call it.
TEST(SkypeReplies, UnassignedEventsAreSkipped) {
    TSkypeControl control(nullptr, NoBus);
    for (const ReplyCase& c : ReplyCases) {
        control.DispatchReply("PROTOCOL " + QByteArray::number(c.protocol));
        control.DispatchReply(c.reply); // must not throw or crash
    }
    // Reaching this line is the whole check; SUCCEED only records it.
    SUCCEED();
}

TEST(SkypeReplies, ProtocolReplySetsTheProtocolInForce) {
    TSkypeControl control(nullptr, NoBus);
    // Before any PROTOCOL reply, the version reads -1.
    EXPECT_EQ(control.ProtocolVersion(), -1);
    SkypeEventLog log(control);
    const std::pair<const char*, int> cases[] = {
        {"PROTOCOL 3", 3}, {"PROTOCOL x", 1}, {"PROTOCOL", 1}, {"PROTOCOL 12", 12}};
    for (const auto& [reply, number] : cases) {
        log.lines.clear();
        control.DispatchReply(reply);
        EXPECT_EQ(control.ProtocolVersion(), number) << reply;
        EXPECT_EQ(log.lines, QStringList({QStringLiteral("Protocol(%1)").arg(number)})) << reply;
    }
}

// CutToken takes the text by reference. It drops leading delimiters, returns the bytes up to the
// next delimiter, then drops the delimiters right after the token and leaves the rest's own
// trailing ones. For "   USER   alice  x " it returns USER and leaves "alice  x ".
TEST(SkypeReplies, CutTokenSkipsDelimitersOnBothSides) {
    struct Case {
        QByteArray text;
        const char* delimiters;
        QByteArray token;
        QByteArray rest;
    };
    // With SearchDelimiters, space and comma both count, so " ,alice, ,bob" yields alice and
    // leaves bob. With SpaceDelimiter alone, "alice,bob" is one token. Empty text, or text of
    // delimiters only, gives an empty token and an empty rest.
    const Case cases[] = {
        {"USER alice x", SpaceDelimiter, "USER", "alice x"},
        {"   USER   alice  x ", SpaceDelimiter, "USER", "alice  x "},
        {"", SpaceDelimiter, "", ""},
        {"    ", SpaceDelimiter, "", ""},
        {"alice,bob", SpaceDelimiter, "alice,bob", ""},
        {" ,alice, ,bob", SearchDelimiters, "alice", "bob"},
    };
    for (const Case& c : cases) {
        // A copy is needed because CutToken shortens the text it is given and the rows are const.
        QByteArray text = c.text;
        EXPECT_EQ(CutToken(text, c.delimiters), c.token) << c.text.constData();
        EXPECT_EQ(text, c.rest) << c.text.constData();
    }
}

// A copy-data block is read up to its first zero byte, so a zero at the start gives an empty
// reply.
TEST(SkypeReplies, CopyDataEndsAtTheFirstZeroByte) {
    EXPECT_EQ(DecodeCopyData(QByteArray("PONG\0junk", 9)), "PONG");
    EXPECT_EQ(DecodeCopyData(QByteArray("\0PONG", 5)), "");
    EXPECT_EQ(DecodeCopyData("PONG"), "PONG"); // no zero byte: the whole block
}

// Each position of E's word table goes to its word through WordOf and back through WordPosition. A
// duplicate word would come back at its earlier position and fail here.
template <typename E> void ExpectWordsRoundTrip() {
    for (int at = 0; at < int(SkypeTable<E>::Words.size()); ++at)
        EXPECT_EQ(int(WordPosition<E>(WordOf(E(at)))), at) << WordOf(E(at)).constData();
}

TEST(SkypeReplies, WordTablesAndPositions) {
    // Every word is found at its own position: no duplicate hides a later one.
    ExpectWordsRoundTrip<TSkypeUserStatus>();
    ExpectWordsRoundTrip<TSkypeConnStatus>();
    ExpectWordsRoundTrip<TSkypeSearchType>();
    ExpectWordsRoundTrip<TSkypeUserProperty>();
    ExpectWordsRoundTrip<TSkypeCallProperty>();
    ExpectWordsRoundTrip<TSkypeMessageProperty>();
    ExpectWordsRoundTrip<TSkypeChatProperty>();
    ExpectWordsRoundTrip<TSkypeChatMsgProperty>();
    ExpectWordsRoundTrip<TSkypePrivilege>();
    ExpectWordsRoundTrip<TSkypeProfile>();

    // Spot checks that tie reply words to the positions the events log, e.g. ONLINESTATUS at 18,
    // as in UserInfo(alice,18,ONLINE). A word in the wrong letter case, or an empty word, gives 0
    // just like each table's first word, so the result alone does not tell a miss from a match.
    const std::pair<int, int> positions[] = {
        {int(WordPosition<TSkypeUserProperty>("ONLINESTATUS")), 18},
        {int(WordPosition<TSkypeUserProperty>("LASTONLINETIMESTAMP")), 19},
        {int(WordPosition<TSkypeUserProperty>("onlinestatus")), 0},
        {int(WordPosition<TSkypeUserStatus>("SKYPEME")), 8},
        {int(WordPosition<TSkypeConnStatus>("LOGGEDOUT")), 4},
        {int(WordPosition<TSkypeSearchType>("MISSEDCHATMESSAGES")), 13},
        {int(WordPosition<TSkypeCallProperty>("PSTN_STATUS")), 15},
        {int(WordPosition<TSkypeMessageProperty>("BODY")), 8},
        {int(WordPosition<TSkypeChatProperty>("FRIENDLYNAME")), 9},
        {int(WordPosition<TSkypeChatMsgProperty>("SEEN")), 9},
        {int(WordPosition<TSkypeProfile>("PSTN_BALANCE_CURRENCY")), 1},
        {int(WordPosition<TSkypeProfile>("")), 0},
    };
    for (const auto& [actual, expected] : positions)
        EXPECT_EQ(actual, expected);
}

// Supported(value, protocol) answers from the value's position and the protocol number whether
// that protocol knows the word. Support can start in a later protocol, as CONF_PARTICIPANT is
// false at 3 and true at 4, or end, as message BODY is true at 2 and false at 3.
TEST(SkypeReplies, SupportByProtocol) {
    using S = TSkypeSearchType;
    using C = TSkypeCallProperty;
    using M = TSkypeMessageProperty;
    using Ch = TSkypeChatProperty;
    using CM = TSkypeChatMsgProperty;
    // what names the row in a failure message, supported holds Supported's answer, and expected
    // holds the answer the row asserts.
    struct Row {
        const char* what;
        bool supported;
        bool expected;
    };
    // Protocol -1 takes protocol 1's sets, so SKYPEME stays unsupported there, while 7 takes
    // protocol 4's, where PSTN_BALANCE is supported.
    const Row rows[] = {
        {"user status SKYPEME, 1", Supported(TSkypeUserStatus::SKYPEME, 1), false},
        {"user status DND, 1", Supported(TSkypeUserStatus::DND, 1), true},
        {"user status SKYPEME, 2", Supported(TSkypeUserStatus::SKYPEME, 2), true},
        {"conn status LOGGEDOUT, 1", Supported(TSkypeConnStatus::LOGGEDOUT, 1), true},
        {"search MISSEDMESSAGES, 2", Supported(S::MISSEDMESSAGES, 2), true},
        {"search CHATS, 2", Supported(S::CHATS, 2), false},
        {"search MESSAGES, 3", Supported(S::MESSAGES, 3), false},
        {"search ACTIVECHATS, 3", Supported(S::ACTIVECHATS, 3), false},
        {"search MISSEDCHATMESSAGES, 3", Supported(S::MISSEDCHATMESSAGES, 3), true},
        {"search MESSAGES, 4", Supported(S::MESSAGES, 4), false},
        {"search BOOKMARKEDCHATS, 4", Supported(S::BOOKMARKEDCHATS, 4), true},
        {"user property LASTONLINETIMESTAMP, 1",
         Supported(TSkypeUserProperty::LASTONLINETIMESTAMP, 1), true},
        {"call CONF_PARTICIPANT, 3", Supported(C::CONF_PARTICIPANT, 3), false},
        {"call CONF_PARTICIPANT, 4", Supported(C::CONF_PARTICIPANT, 4), true},
        {"call JOIN_CONFERENCE, 4", Supported(C::JOIN_CONFERENCE, 4), false},
        {"call PSTN_STATUS, 1", Supported(C::PSTN_STATUS, 1), true},
        {"message BODY, 2", Supported(M::BODY, 2), true},
        {"message SEEN, 2", Supported(M::SEEN, 2), false},
        {"message BODY, 3", Supported(M::BODY, 3), false},
        {"chat NAME, 2", Supported(Ch::NAME, 2), false},
        {"chat CHATMESSAGES, 3", Supported(Ch::CHATMESSAGES, 3), false},
        {"chat CHATMESSAGES, 4", Supported(Ch::CHATMESSAGES, 4), true},
        {"chat message BODY, 2", Supported(CM::BODY, 2), false},
        {"chat message BODY, 3", Supported(CM::BODY, 3), true},
        {"chat message SEEN, 4", Supported(CM::SEEN, 4), false},
        {"privilege SKYPEOUT, 1", Supported(TSkypePrivilege::SKYPEOUT, 1), true},
        {"profile PSTN_BALANCE, 3", Supported(TSkypeProfile::PSTN_BALANCE, 3), false},
        {"profile PSTN_BALANCE, 4", Supported(TSkypeProfile::PSTN_BALANCE, 4), true},
        // Protocols outside 1 to 4 borrow the nearest known one.
        {"user status SKYPEME, -1", Supported(TSkypeUserStatus::SKYPEME, -1), false},
        {"profile PSTN_BALANCE, 7", Supported(TSkypeProfile::PSTN_BALANCE, 7), true},
        // A position past the end of its table is never supported.
        {"user property 20, 4", Supported(TSkypeUserProperty(20), 4), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.supported, row.expected) << row.what;
}

} // namespace
