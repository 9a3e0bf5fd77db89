// The baseline of bench/startup.sh: a bare Qt program, linked against the same libraries as the
// client, that shows a dialog with three labelled fields and OK and Cancel.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Form_Login"));
    dialog.setWindowTitle(QStringLiteral("Login"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("First Name:"), new QLineEdit);
    form->addRow(QStringLiteral("Last Name:"), new QLineEdit);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password:"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
