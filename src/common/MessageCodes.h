#pragma once

// Every message code of the two line links, named once. The dispatchers and the senders use
// these names; nothing else spells the numbers.

namespace NameServerCode {
constexpr int CredentialsRequest = 0;
constexpr int CourseList = 1;
constexpr int ServerAssignment = 2;
constexpr int Roster = 3;
constexpr int SkypeAccount = 5;
constexpr int FatalNotice = 9;
// The client's answer to the credentials request starts with this code.
constexpr int CredentialsReply = 2;
} // namespace NameServerCode

namespace CommCode {
// Server to client
constexpr int IdentificationRequest = 0;
constexpr int CoursePush = 1;
constexpr int PublicChat = 2;
constexpr int StudentStatus = 4;
constexpr int OwnStatus = 7;
constexpr int Notice = 8;
constexpr int ClassStatus = 9;
constexpr int AuthenticationResult = 10;
constexpr int PrivateToTeacher = 12;
constexpr int PrivateChat = 13;
// Client to server
constexpr int Identification = 2;
constexpr int CoursePushOut = 1;
constexpr int PublicChatOut = 2;
constexpr int Drawing = 3;
constexpr int PushPermission = 5;
constexpr int Expression = 7;
constexpr int MeetingInformation = 11;
constexpr int PrivateChatOut = 13;
constexpr int OnlyTeacher = 14;
constexpr int PrivateTalk = 15;
constexpr int FaceImageUpload = 16;
constexpr int FaceImageDelete = 17;
constexpr int ImagePermission = 19;
} // namespace CommCode

namespace ImageServerCode {
constexpr int ListRequest = 18;
} // namespace ImageServerCode

// Name-server lines whose handling opens a box or dialog of its own (the course choice, the
// connects that follow the class list, the fatal notice). The number of boxes open at once is
// bounded by holding such lines back, so the reader must know them before handing a line over.
// What handling a communication server's line may do is known to its route table.
constexpr bool NameServerCodeOpensBox(int code) {
    return code == NameServerCode::CourseList || code == NameServerCode::Roster ||
           code == NameServerCode::FatalNotice;
}

// The only authentication text that ends the program; any other text is just shown.
inline constexpr char AuthenticationFailedText[] = "Authentication Failed!";
