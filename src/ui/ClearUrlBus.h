#pragma once

#include <QObject>

class TForm_Main;

// The client's object on the D-Bus session bus. Other programs on the desktop call ClearUrl()
// to send the embedded browser to the empty address.
inline constexpr char ClearUrlBusService[] = "org.quorvane.TeacherClient";
inline constexpr char ClearUrlBusPath[] = "/MainWindow";
inline constexpr char ClearUrlBusInterface[] = "org.quorvane.TeacherClient";

class ClearUrlBusObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.TeacherClient")

public:
    explicit ClearUrlBusObject(TForm_Main& form);
    ~ClearUrlBusObject() override;
    // False when there is no session bus; the program runs on without the object.
    bool Registered() const { return registered_; }

public slots:
    Q_SCRIPTABLE void ClearUrl();

private:
    TForm_Main& form_;
    bool registered_ = false;
};
