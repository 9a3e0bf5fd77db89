#pragma once

// The settings tool's window: where the name server is, the classroom's character set, the
// language, and what is kept of the lessons, written to config_teacher.ini with OK.

#include "settings/ClassroomSettings.h"

#include <QDialog>
#include <QStringList>

class DialogService;
class NameServerProbe;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class Form_Settings : public QDialog {
    Q_OBJECT
public:
    // `languages`: the codes of the program's translations ("de", "zh_CN").
    Form_Settings(DialogService& dialogs, const SettingsFiles& files, const QStringList& languages,
                  QWidget* parent = nullptr);
    ~Form_Settings() override;

    QLineEdit* Edit_NameServerHost;
    QLineEdit* Edit_NameServerPort;
    QPushButton* Button_TestNameServer;
    QLabel* Label_TestResult;
    QComboBox* ComboBox_CharacterSet;
    QComboBox* ComboBox_Language;
    QCheckBox* CheckBox_ReportAutoSave;
    QCheckBox* CheckBox_ArchiveEnabled;
    QSpinBox* SpinBox_ArchiveKeepDays;
    QLabel* Label_SettingsFile;
    QPushButton* BitBtn_SettingsOK;
    QPushButton* BitBtn_SettingsCancel;

    void BitBtn_SettingsOKClick();
    void Button_TestNameServerClick();

private:
    void Show(const ClassroomSettings& settings, const QStringList& languages);
    // The port the teacher typed, or nullopt after telling her why it is none.
    std::optional<int> TypedPort();
    void ShowTestResult(bool reached, const QString& text);

    DialogService& dialogs_;
    SettingsFiles files_;
    ClassroomSettings shown_;
    NameServerProbe* probe_;
};

// The tool as `quorvane --settings` runs it: the window, with the desktop's own boxes, until it
// is closed. Returns the process's exit status.
int RunSettingsTool(const SettingsFiles& files, const QStringList& languages);
