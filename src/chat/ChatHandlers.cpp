// The instant-message group of the "Chatting Room" page: sending, the transcript of inbound
// messages, reading them aloud, and saving the transcript.

#include "chat/ChatColors.h"
#include "chat/ChatMessages.h"
#include "chat/RtfWriter.h"
#include "chat/TranscriptExport.h"
#include "common/Codec.h"
#include "common/MessageCodes.h"
#include "common/PackLines.h"
#include "common/WireColor.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/DisplayedLines.h"
#include "ui/TForm_Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QIcon Swatch(const QColor& colour) {
    QPixmap swatch(16, 12);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

} // namespace

void TForm_Main::SetUpChat() {
    ColorBox->clear();
    for (const NamedWireColor& colour : ChatColors())
        ColorBox->addItem(Swatch(WireToColor(colour.wire)), QLatin1String(colour.name),
                          colour.wire);
    ColorBox->setCurrentIndex(ColorBox->findData(DefaultChatColor));
    // What is sent is plain text in one colour; pasted formatting would only mislead.
    Memo_SendMsg->setAcceptRichText(false);
    // The transcript only grows and nobody can edit it: an undo history would only hold a
    // second copy of every message for the whole lesson.
    Memo_msg->document()->setUndoRedoEnabled(false);
    // The newest line comes into view, unless the teacher has scrolled back to read. Whether
    // the view follows the end is decided when it scrolls, not when a line comes: while the
    // page is hidden the transcript is not laid out, and its scroll range lags behind.
    QScrollBar* scroll = Memo_msg->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { TranscriptFollowsEnd = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (TranscriptFollowsEnd)
            scroll->setValue(maximum);
    });
    ColorBoxChange();
}

std::int32_t TForm_Main::SelectedChatColor() const {
    const QVariant wire = ColorBox->currentData();
    return wire.isValid() ? wire.toInt() : DefaultChatColor;
}

void TForm_Main::ColorBoxChange() {
    // The application palette, not the box's own: a system colour such as "Window Text" must
    // not resolve to the colour chosen before.
    QPalette palette = Memo_SendMsg->palette();
    palette.setColor(QPalette::Text, WireToColor(SelectedChatColor()));
    Memo_SendMsg->setPalette(palette);
}

void TForm_Main::ComboBox_OnlineDropDown() {
    ComboBox_Online->clear();
    ComboBox_Online->addItem(WireToText(EveryoneTarget));
    ComboBox_Online->setCurrentIndex(0);
    for (int i = 0; i < Roster.Count(); ++i) {
        const TStudent& student = Roster.Item(i);
        if (student.Online())
            ComboBox_Online->addItem(WireToText(student.FullName()));
    }
}

void TForm_Main::Action_SendMsgExecute() {
    if (TrimBlanks(TextToWire(Memo_SendMsg->toPlainText())).isEmpty()) {
        ShowMessage(QStringLiteral("Can not Send Empty message!"));
        return;
    }
    SendToServer(ChatMessageBody(TextToWire(ComboBox_Online->currentText()), SelectedChatColor(),
                                 chb_Audio->isChecked(),
                                 PackLines(DisplayedLines(*Memo_SendMsg->document()))));
    // Reached once the line is on its way (queued behind any earlier output); a failed send
    // keeps the text for another try.
    chb_Audio->setChecked(false);
    Memo_SendMsg->clear();
}

void TForm_Main::Action_ClearMsgExecute() {
    Memo_SendMsg->clear();
}

void TForm_Main::AppendTranscriptLine(const QByteArray& text, std::int32_t colour, bool bold,
                                      bool italic) {
    QTextDocument* transcript = Memo_msg->document();
    QTextCharFormat format;
    format.setForeground(WireToColor(colour));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    QTextCursor cursor(transcript);
    cursor.movePosition(QTextCursor::End);
    // Every message starts with a header, so an empty document means no line yet.
    if (transcript->isEmpty())
        cursor.setBlockCharFormat(format);
    else
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(WireToText(text), format);
}

void TForm_Main::HandleChatMessage(int code, const QByteArray& first, const QByteArray& last,
                                   QByteArray rest) {
    const InboundChat chat = ParseChatMessage(rest);
    if (chat.audio && !SpeechTried)
        InitSpeech();
    const QByteArray header = ChatHeader(code, chat.audio, first, last);
    AppendTranscriptLine(header, chat.colour, true, chat.audio);
    for (const QByteArray& piece : chat.pieces)
        AppendTranscriptLine(piece, chat.colour, false, false);
    if (code == CommCode::PrivateToTeacher || MentionsName(chat.pieces.join('\n'), LoginFirst))
        NoticeIfAway(header, chat.pieces);
    if (chat.audio && SpeechTried && SpeechAvailable)
        SpeakText(WireToText(ChatSpeechText(chat.pieces)));
}

void TForm_Main::HandlePrivateChatMessage(const QByteArray& first, const QByteArray& last,
                                          QByteArray rest) {
    // Students' private talk reaches the teacher too, but only the teacher's side is shown.
    if (!FromTeacher(first))
        return;
    const InboundChat chat = ParsePrivateChatMessage(rest);
    if (chat.audio && !SpeechTried)
        InitSpeech();
    const QByteArray header = PrivateChatHeader(chat.audio, first, last, chat.recipient);
    AppendTranscriptLine(header, chat.colour, true, chat.audio);
    for (const QByteArray& piece : chat.pieces)
        AppendTranscriptLine(piece, chat.colour, false, false);
    NoticeIfAway(header, chat.pieces);
    if (chat.audio && SpeechTried && SpeechAvailable)
        SpeakText(WireToText(PrivateChatSpeechText(chat.pieces)));
}

void TForm_Main::NoticeIfAway(const QByteArray& header, const QByteArrayList& pieces) {
    if (isActiveWindow())
        return;
    Notifier->Notify(WireToText(header), NoticeBody(pieces));
    QApplication::alert(this);
}

void TForm_Main::InitSpeech() {
    // Whatever happens below, creation is not tried again in this run.
    SpeechTried = true;
    Voice = services_.speech->Create();
    SpeechAvailable = Voice != nullptr;
    if (!SpeechAvailable)
        ShowMessage(QStringLiteral("To use the Audio function,please go to ") +
                    QLatin1String(SpeechEngineDownloadPage) +
                    QStringLiteral(" download Microsoft Speech API!"));
}

void TForm_Main::SpeakText(const QString& text) {
    if (Voice)
        Voice->Speak(text);
}

void TForm_Main::Action_RecordExecute() {
    const QString path = services_.dialogs->SaveFileName(SaveDialog.Filter, SaveDialog.DefaultExt);
    if (path.isEmpty())
        return;
    WriteWholeFile(path, TranscriptFile(*Memo_msg->document(), TranscriptFormatOf(path)));
}

void TForm_Main::FormCloseQuery(bool& CanClose) {
    CanClose = true;
    if (Memo_msg->document()->isEmpty())
        return;
    switch (services_.dialogs->YesNoCancel(QStringLiteral("Confirm"),
                                           QStringLiteral("Do you want to save the transcript?"))) {
    case BoxAnswer::Cancel:
        CanClose = false;
        break;
    case BoxAnswer::No:
        break;
    case BoxAnswer::Yes:
        // A save that fails keeps the window open, so the transcript is not lost with it; a
        // cancelled save dialog closes all the same.
        CanClose = false;
        Action_RecordExecute();
        CanClose = true;
        break;
    }
}
