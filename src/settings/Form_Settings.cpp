/*
 * Builds the settings dialog in code and fills it from the file ChooseSettingsFiles picked for
 * reading. With OK, the host and port are checked, the choices are gathered into a
 * ClassroomSettings and saved with SaveClassroomSettings. If saving fails, the dialog stays open
 * with a message. Test starts the NameServerProbe, which reports asynchronously through Finished
 * to ShowTestResult. Each control carries an object name equal to its member's name.
 */
#include "settings/Form_Settings.h"

#include "common/WireCharset.h"
#include "settings/NameServerProbe.h"
#include "widgets/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

template <class T> T* Named(T* widget, const char* name) {
    // Returns the same pointer, so each widget can be created, named and stored in one expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString LanguageName(const QString& code) {
    // For example, "de" gives "Deutsch". A code for which QLocale has no native name is shown as
    // the code itself.
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Native names can begin in lower case, as "français" does, so the first letter is raised for
    // the list.
    name[0] = name[0].toUpper();
    // Two translations of one language (zh_CN, zh_TW) are told apart by their territory.
    if (code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name;
}

} // namespace

Form_Settings::Form_Settings(DialogService& dialogs, const SettingsFiles& files,
                             const QStringList& languages, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), files_(files), probe_(new NameServerProbe(this)) {
    setObjectName(QStringLiteral("Form_Settings"));
    setWindowTitle(tr("Quorvane Settings"));

    auto* server = Named(new QGroupBox(tr("Name server")), "GroupBox_NameServer");
    Edit_NameServerHost = Named(new QLineEdit, "Edit_NameServerHost");
    Edit_NameServerHost->setPlaceholderText(QStringLiteral("names.school.example"));
    Edit_NameServerPort = Named(new QLineEdit, "Edit_NameServerPort");
    // Five characters hold every port up to 65535; the width allows six zeros plus a margin.
    Edit_NameServerPort->setMaxLength(5);
    Edit_NameServerPort->setMaximumWidth(
        Edit_NameServerPort->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    Button_TestNameServer = Named(new QPushButton(tr("&Test")), "Button_TestNameServer");
    Button_TestNameServer->setToolTip(tr("Try whether the name server answers at this address"));
    Label_TestResult = Named(new QLabel, "Label_TestResult");
    Label_TestResult->setTextFormat(Qt::PlainText);
    Label_TestResult->setWordWrap(true);
    Label_TestResult->setText(tr("Test tries whether the name server answers at this address."));
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(Edit_NameServerPort);
    portRow->addStretch();
    portRow->addWidget(Button_TestNameServer);
    auto* serverForm = new QFormLayout(server);
    serverForm->addRow(tr("&Host:"), Edit_NameServerHost);
    // A row of several widgets takes no buddy by itself; the port's caption needs one for its key.
    auto* portCaption = new QLabel(tr("&Port:"));
    portCaption->setBuddy(Edit_NameServerPort);
    serverForm->addRow(portCaption, portRow);
    serverForm->addRow(Label_TestResult);

    auto* classroom = Named(new QGroupBox(tr("Classroom")), "GroupBox_Classroom");
    ComboBox_CharacterSet = Named(new QComboBox, "ComboBox_CharacterSet");
    ComboBox_CharacterSet->setToolTip(
        tr("The character set of the text exchanged with the classroom: ask the school's "
           "administrator which one its servers use"));
    ComboBox_Language = Named(new QComboBox, "ComboBox_Language");
    auto* classroomForm = new QFormLayout(classroom);
    classroomForm->addRow(tr("&Character set:"), ComboBox_CharacterSet);
    classroomForm->addRow(tr("&Language:"), ComboBox_Language);

    auto* records = Named(new QGroupBox(tr("Lesson records")), "GroupBox_Records");
    CheckBox_ReportAutoSave =
        Named(new QCheckBox(tr("&Save the attendance and lesson reports when the window closes")),
              "CheckBox_ReportAutoSave");
    CheckBox_ArchiveEnabled =
        Named(new QCheckBox(tr("&Keep the lessons in the archive")), "CheckBox_ArchiveEnabled");
    SpinBox_ArchiveKeepDays = Named(new QSpinBox, "SpinBox_ArchiveKeepDays");
    // 0 is shown as "never", matching KeepDays 0 keeping every lesson.
    SpinBox_ArchiveKeepDays->setRange(0, 1000000);
    SpinBox_ArchiveKeepDays->setSpecialValueText(tr("never"));
    SpinBox_ArchiveKeepDays->setSuffix(tr(" days"));
    auto* recordsForm = new QFormLayout(records);
    recordsForm->addRow(CheckBox_ReportAutoSave);
    recordsForm->addRow(CheckBox_ArchiveEnabled);
    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(SpinBox_ArchiveKeepDays);
    keepRow->addStretch();
    auto* keepCaption = new QLabel(tr("&Delete lessons after:"));
    keepCaption->setBuddy(SpinBox_ArchiveKeepDays);
    recordsForm->addRow(keepCaption, keepRow);
    // The keep-days box matters only while the archive is on. toggled fires only when the state
    // changes, so Show sets the box's enabled state itself as well.
    connect(CheckBox_ArchiveEnabled, &QCheckBox::toggled, SpinBox_ArchiveKeepDays,
            &QWidget::setEnabled);

    Label_SettingsFile = Named(new QLabel, "Label_SettingsFile");
    Label_SettingsFile->setTextFormat(Qt::PlainText);
    Label_SettingsFile->setWordWrap(true);
    // Names the file OK will write, which differs from the one shown for a teacher who has no file
    // of her own yet.
    Label_SettingsFile->setText(
        (files_.SystemWide ? tr("Saved for everybody on this computer in %1") : tr("Saved in %1"))
            .arg(QDir::toNativeSeparators(files_.Write)));

    auto* buttons = new QDialogButtonBox;
    BitBtn_SettingsOK = Named(buttons->addButton(QDialogButtonBox::Ok), "BitBtn_SettingsOK");
    BitBtn_SettingsCancel =
        Named(buttons->addButton(QDialogButtonBox::Cancel), "BitBtn_SettingsCancel");
    BitBtn_SettingsOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(server);
    layout->addWidget(classroom);
    layout->addWidget(records);
    layout->addWidget(Label_SettingsFile);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(BitBtn_SettingsOK, &QPushButton::clicked, this, &Form_Settings::BitBtn_SettingsOKClick);
    connect(BitBtn_SettingsCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_TestNameServer, &QPushButton::clicked, this,
            &Form_Settings::Button_TestNameServerClick);
    connect(probe_, &NameServerProbe::Finished, this, &Form_Settings::ShowTestResult);

    // Filled from files_.Read. For a teacher without her own file, that is the system-wide file,
    // which OK then copies into files_.Write.
    shown_ = ReadClassroomSettings(files_.Read);
    Show(shown_, languages);
    setMinimumWidth(480);
}

Form_Settings::~Form_Settings() = default;

void Form_Settings::Show(const ClassroomSettings& settings, const QStringList& languages) {
    Edit_NameServerHost->setText(QString::fromUtf8(settings.Host));
    Edit_NameServerPort->setText(QString::number(settings.Port));

    // Items are appended, not replaced, so Show can fill the boxes only once, from the
    // constructor.
    for (const QByteArray& set : WireCharacterSets())
        ComboBox_CharacterSet->addItem(QString::fromLatin1(set), set);
    // findData gives -1 for a set the list does not offer; std::max turns that into the first
    // entry.
    ComboBox_CharacterSet->setCurrentIndex(
        std::max(0, ComboBox_CharacterSet->findData(settings.CharacterSet)));

    // Empty data stands for the desktop's language, as ClassroomSettings::Language expects.
    ComboBox_Language->addItem(tr("The desktop's language"), QString());
    ComboBox_Language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const QString& code : languages)
        ComboBox_Language->addItem(LanguageName(code), code);
    // A language this copy has no translation for stays chosen, as the file names it.
    if (ComboBox_Language->findData(settings.Language) < 0)
        ComboBox_Language->addItem(settings.Language, settings.Language);
    // After the line above, findData always finds the language, so a valid entry is always chosen.
    ComboBox_Language->setCurrentIndex(ComboBox_Language->findData(settings.Language));

    CheckBox_ReportAutoSave->setChecked(settings.ReportAutoSave);
    CheckBox_ArchiveEnabled->setChecked(settings.ArchiveEnabled);
    SpinBox_ArchiveKeepDays->setValue(settings.ArchiveKeepDays);
    SpinBox_ArchiveKeepDays->setEnabled(settings.ArchiveEnabled);
}

std::optional<int> Form_Settings::TypedPort() {
    // Shared by OK and Test, so both refuse the same input with the same message.
    const std::optional<int> port = ParsePort(Edit_NameServerPort->text());
    if (!port) {
        dialogs_.MessageBox(tr("Error"),
                            tr("\"%1\" is no port: type a whole number from 1 to 65535, the port "
                               "the school's administrator gave you.")
                                .arg(Edit_NameServerPort->text()),
                            BoxIcon::Error);
        Edit_NameServerPort->setFocus();
        // Focus and selection let the teacher type over the wrong value at once.
        Edit_NameServerPort->selectAll();
    }
    return port;
}

void Form_Settings::BitBtn_SettingsOKClick() {
    const QString host = Edit_NameServerHost->text().trimmed();
    // The host is checked before the port, so only one message box appears when both are wrong.
    if (host.isEmpty()) {
        dialogs_.MessageBox(tr("Error"),
                            tr("Type the name or the address of the name server as host."),
                            BoxIcon::Error);
        Edit_NameServerHost->setFocus();
        return;
    }
    const std::optional<int> port = TypedPort();
    if (!port)
        return;
    ClassroomSettings chosen;
    chosen.Host = host.toUtf8();
    chosen.Port = *port;
    chosen.CharacterSet = ComboBox_CharacterSet->currentData().toByteArray();
    chosen.Language = ComboBox_Language->currentData().toString();
    chosen.ReportAutoSave = CheckBox_ReportAutoSave->isChecked();
    chosen.ArchiveEnabled = CheckBox_ArchiveEnabled->isChecked();
    chosen.ArchiveKeepDays = SpinBox_ArchiveKeepDays->value();
    // If saving fails, the dialog stays open with every choice still in place, so the teacher can
    // try again.
    if (const QString error = SaveClassroomSettings(files_, chosen); !error.isEmpty()) {
        QString text = tr("The settings could not be saved in %1: %2")
                           .arg(QDir::toNativeSeparators(files_.Write), error);
        if (files_.SystemWide)
            text += QLatin1Char('\n') +
                    tr("The settings of everybody on this computer need an administrator: "
                       "start the tool with sudo quorvane --settings --system.");
        dialogs_.MessageBox(tr("Error"), text, BoxIcon::Error);
        return;
    }
    accept();
}

void Form_Settings::Button_TestNameServerClick() {
    const QString host = Edit_NameServerHost->text().trimmed();
    const std::optional<int> port = TypedPort();
    // TypedPort runs even when the host is empty, so a bad port still brings its box. An empty
    // host is reported in the result label instead.
    if (host.isEmpty() || !port) {
        if (host.isEmpty())
            ShowTestResult(false, tr("Type the name or the address of the name server first."));
        return;
    }
    Label_TestResult->setText(tr("Trying %1, port %2 ...").arg(host).arg(*port));
    // Disabled until ShowTestResult runs, so only one probe runs at a time.
    Button_TestNameServer->setEnabled(false);
    probe_->Start(host, *port);
}

void Form_Settings::ShowTestResult(bool reached, const QString& text) {
    Button_TestNameServer->setEnabled(true);
    Label_TestResult->setText(text);
    Label_TestResult->setProperty("reached", reached);
}

int RunSettingsTool(const SettingsFiles& files, const QStringList& languages) {
    QtDialogService dialogs;
    Form_Settings form(dialogs, files, languages);
    form.exec();
    // Returns 0 whether the teacher closed the window with OK, Cancel or the title bar.
    return 0;
}
