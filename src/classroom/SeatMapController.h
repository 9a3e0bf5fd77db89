#pragma once

// The seat map of the "Classroom" page: the class's seats with their faces, following the
// status reports and flashing a seat whose face changed, and the map's keyboard focus.
//
// Takes CommCode::StudentStatus (4), OwnStatus (7) and ClassStatus (9) (see Register). Sends
// nothing: attendance, the tally and the lesson report follow its signals.

#include "classroom/ClassroomPage.h"
#include "faceimages/FaceStore.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <set>

class ClassLink;
class ClassSession;
class FormPort;
class QKeyEvent;
class QPainter;
class SeatFlasher;
class TStudent;
struct CommLine;

class SeatMapController : public QObject {
    Q_OBJECT

public:
    SeatMapController(ClassroomPage& controls, ClassLink& session, FormPort& form);
    ~SeatMapController() override;

    // Routes the status codes to their handlers on the session's route table.
    void Register(ClassSession& session);

    // Draws the whole map now.
    void DrawClassroom();
    // The whole map, or one seat, is to be drawn afresh. It is drawn the next time the map is
    // painted: at most once a frame however many reports come, and not at all while the page
    // is hidden, only once it shows again.
    void RedrawClassroom();
    void RedrawSeat(int seat);
    // Draws what has changed since the map was last drawn: the map is about to be painted.
    void DrawPending();
    // How many times the map's picture has been drawn on, whole or seat by seat.
    int Draws = 0;
    // The person's picture for a status value: the own face picture for face set 1 where the
    // store has one, the icon otherwise. `letter` 's' gives 32 x 32, 'L' 64 x 64. A listing of
    // the store taken once per redraw can be passed in.
    // `density` is the pixel density of the picture it is drawn on.
    QImage LoadFaceBitmap(const QByteArray& first, const QByteArray& last, char letter, int faceSet,
                          int status, const StoreListing* store = nullptr, qreal density = 1.0);
    // Blinks a seat's large picture three times (see SeatFlasher) and then redraws the map;
    // returns at once.
    void FlashSeat(int seat);
    // One step of a blink: the picture at (x, y) of the map, or white where it was.
    void BlinkPicture(int x, int y, const QImage& bitmap, bool shown);
    void Panel_ClassResize();
    // The description of the seat under a point of the map, for its tooltip; empty between seats.
    QString SeatToolTip(QPoint position) const;
    // Codes 4 (a student's face set and status), 7 (the teacher's) and 9 (the whole class's).
    void HandleStudentStatus(const CommLine& message);
    void HandleOwnStatus(const CommLine& message);
    void HandleClassStatus(const CommLine& message);
    // A status line opens the general error box only at a field that is no number.
    static bool StatusReportMayOpenBox(const CommLine& message);
    static bool ClassStatusMayOpenBox(const CommLine& message);
    void SetOwnStatus(int status);
    // A student's line came while the map showed them offline.
    void MarkOnline(TStudent& student);
    // While a synchronisation replaces the store the map shows icons; afterwards it is redrawn.
    void SetStoreBusy(bool busy);

    // Keyboard and screen reader
    int FocusedSeat = 0; // the seat the map's keyboard focus is on: 0 the teacher
    // An arrow key (or Home, End) on the focused map moves its focus ring; false for other keys.
    bool SeatMapKey(QKeyEvent* event);
    QString FocusedSeatDescription() const;
    void AnnounceFocusedSeat();
    // The seats as a screen reader lists them: the teacher's is 0.
    int SeatCount() const;
    QString SeatDescriptionAt(int seat) const;
    QRect SeatScreenRect(int seat) const;
    bool SeatHasFocus(int seat) const;
    // The property of the map's picture that leads its screen-reader interface to this.
    static constexpr char OwnerProperty[] = "seatMapController";

    void StopFlashes();

    std::unique_ptr<SeatFlasher> SeatFlashes;

signals:
    // A student's status report took them offline.
    void StudentWentOffline(const TStudent& student);
    // Someone's status changed (a report, an online marking, the class's status).
    void StatusesChanged();
    // A student's status as reported: every report of their own (a repeated face too), and a
    // status list or an online marking where it changed the student's value.
    void StudentReported(const QByteArray& first, const QByteArray& last, int status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the map for the class and its picture for the part in view; the map row the
    // picture starts at. `fresh` tells whether the picture was made anew.
    int FitClassroomPicture(int perRow, bool* fresh = nullptr);
    // Only the given seats, over what the picture holds.
    void DrawSeats(const std::set<int>& seats);
    // Ends the painter on the picture and paints the blinking seats' steps over what it drew.
    void FinishDrawing(QPainter& painter);
    void DrawTeacher(QPainter& painter, int panelWidth, const StoreListing* store, qreal density);
    void DrawStudent(QPainter& painter, int index, int perRow, const StoreListing* store,
                     qreal density, bool withPicture);
    // A listing of the store, made only where a seat to be drawn shows own face pictures.
    const StoreListing* ListingFor(const std::set<int>& seats, int firstShown, int endShown);
    // The store's listing, taken afresh only when its folder has changed.
    const StoreListing& CurrentListing();
    void KeepDescription();
    void RepaintPicture();
    void DrawSeatFocusRing(QPainter& painter);
    void MakeAccessible();
    void CreateSeatFlashes();
    void CreateClassroomMenu();
    void ConnectControls();

    ClassroomPage& ui;
    ClassLink& session;
    FormPort& form;
    bool storeBusy_ = false;
    std::optional<StoreListing> listing_;
    QString listingPath_;
    QDateTime listingTime_;
    QDateTime listedAt_;
    bool wholeMapStale_ = true;
    std::set<int> staleSeats_;
    // Seats whose report stopped at a bad field: they are drawn with the next report.
    std::set<int> heldBackSeats_;
    int drawnPanelWidth_ = -1; // the panel width and scroll position the picture was drawn for
    int drawnTop_ = -1;
    bool inPaint_ = false; // the map is being painted: what is drawn now shows without asking
    bool drawing_ = false; // a flash step painted now lands on a freshly drawn seat
};
