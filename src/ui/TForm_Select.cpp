/*
 * Builds the fixed-size course chooser: a label, an empty course list filled by its user, and an
 * OK button that accepts the dialog.
 */
#include "ui/TForm_Select.h"

#include "widgets/ImageList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TForm_Select::TForm_Select(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Select"));
    setWindowTitle(tr("Select:"));
    setFixedSize(295, 123);

    Label1 = new QLabel(tr("Please Select the Courses:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 263, 22);

    ComboBox_Course = new QComboBox(this);
    ComboBox_Course->setObjectName(QStringLiteral("ComboBox_Course"));
    // Not editable, so only an offered course can be chosen.
    ComboBox_Course->setEditable(false);
    QFont font = ComboBox_Course->font();
    font.setPixelSize(16);
    ComboBox_Course->setFont(font);
    ComboBox_Course->setGeometry(16, 36, 263, 32);

    BitBtn1 = new QPushButton(ArtworkIcon(QStringLiteral("ok")), tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(189, 82, 90, 30);
    // Enter accepts the dialog too; there is no cancel button, so only Escape or closing the
    // window rejects it.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}
