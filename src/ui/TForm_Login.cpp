/*
 * Builds the fixed 502 by 200 login dialog by hand. Two helpers place a bold caption and a field
 * on the same row for each of the three inputs. The captions then give their fields accessible
 * names. The two buttons are laid out right-aligned along the bottom, with OK accepting and Cancel
 * rejecting.
 */
#include "ui/TForm_Login.h"

#include "widgets/ImageList.h"
#include "widgets/WidgetStyles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The caption column starts at x 22 and is 142 wide; the row's top is shared with the field beside
// it.
QLabel* CaptionLabel(const QString& text, const QString& name, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    // Reaches from the frame's left edge to the field, room for the longest translation.
    label->setGeometry(22, top, 142, 28);
    return label;
}

// Fields start at 172, eight pixels past the caption's right edge at 164, and end at 464 inside
// the frame.
QLineEdit* NameEdit(const QString& name, int top, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(172, top, 292, 28);
    return edit;
}

} // namespace

TForm_Login::TForm_Login(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Login"));
    setFixedSize(502, 200);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(10, 10, 482, 134);

    Label_First = CaptionLabel(tr("First Name:"), QStringLiteral("Label_First"), 26, this);
    Label_Last = CaptionLabel(tr("LastName:"), QStringLiteral("Label_Last"), 62, this);
    Label_Passwd = CaptionLabel(tr("Password:"), QStringLiteral("Label_Passwd"), 98, this);

    Edit_First = NameEdit(QStringLiteral("Edit_First"), 26, this);
    Edit_Last = NameEdit(QStringLiteral("Edit_Last"), 62, this);
    Edit_Passwd = NameEdit(QStringLiteral("Edit_Passwd"), 98, this);
    Edit_Passwd->setEchoMode(QLineEdit::Password);
    // A screen reader names each field by its label (without the colon).
    for (const auto& [label, edit] :
         {std::pair{Label_First, Edit_First}, std::pair{Label_Last, Edit_Last},
          std::pair{Label_Passwd, Edit_Passwd}}) {
        label->setBuddy(edit);
        // For example "Password:" becomes "Password"; trimming first keeps a trailing space after
        // the colon from hiding it.
        QString name = label->text().trimmed();
        // The colon as the teacher's language writes it: Chinese has a wide one.
        if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
            name.chop(1);
        edit->setAccessibleName(name.trimmed());
    }
    // One '*' per character, whatever the style would choose.
    ApplyAsteriskPasswordStyle(Edit_Passwd);

    BitBtn_OK = new QPushButton(ArtworkIcon(QStringLiteral("ok")), tr("OK"), this);
    BitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
    // Both buttons at least 90 wide and as wide as their captions ask, right-aligned.
    const auto buttonWidth = [](QPushButton* button) {
        return std::max(90, button->sizeHint().width());
    };
    // As the default button, Enter in any of the fields accepts the dialog.
    BitBtn_OK->setDefault(true);
    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = new QPushButton(ArtworkIcon(QStringLiteral("cancel")), tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // With a 90-wide Cancel it sits at x 402, ending at 492, and a 90-wide OK goes at 402 - 8 - 90
    // = 304.
    const int cancelWidth = buttonWidth(BitBtn2);
    BitBtn2->setGeometry(492 - cancelWidth, 156, cancelWidth, 30);
    BitBtn_OK->setGeometry(BitBtn2->x() - 8 - buttonWidth(BitBtn_OK), 156, buttonWidth(BitBtn_OK),
                           30);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Tab runs down the three fields and then across OK and Cancel, matching their order on
    // screen.
    setTabOrder(Edit_First, Edit_Last);
    setTabOrder(Edit_Last, Edit_Passwd);
    setTabOrder(Edit_Passwd, BitBtn_OK);
    setTabOrder(BitBtn_OK, BitBtn2);
    Edit_First->setFocus();
}
