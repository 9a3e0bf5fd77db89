// How long one redraw of the seat map takes with every student showing an own face picture
// from the store on disk: the redraw follows every status change in the class.

#include "classroom/SeatMapController.h"
#include "common/LinkReader.h"
#include "session/ClassSession.h"
#include "ui/Application.h"
#include "ui/TForm_Main.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Replaces the message box with one that does nothing, so any box the form raises cannot stop the
// run waiting for a click.
class SilentDialogs : public QtDialogService {
public:
    void MessageBox(const QString&, const QString&, BoxIcon) override {}
};

void DrawClassroom(benchmark::State& state) {
    const int students = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    Services services;
    services.appPath = folder.path();
    services.dialogs = std::make_shared<SilentDialogs>();
    TForm_Main form(services);
    // With the timer stopped, none of its ticks run between the redraws being measured.
    form.Session->Timer1->stop();
    form.PageControl_Main->setCurrentWidget(form.ts_Classroom);
    // Grabbing lays out and paints the form once, so that first paint is not counted in the loop.
    form.grab();
    form.Session->OwnRecord.FirstName = "Ann";
    form.Session->OwnRecord.LastName = "Lee";
    QImage face(32, 32, QImage::Format_RGB32);
    for (int i = 0; i < students; ++i) {
        TStudent& s = form.Session->Roster.Add();
        s.FirstName = "Student";
        s.LastName = QByteArray::number(i);
        // Statuses cycle through 1 to 7.
        s.Status = static_cast<std::uint8_t>(1 + i % 7);
        s.FaceImageMode = 1;
        face.fill(QColor::fromHsv(i * 7 % 360, 200, 220));
        // The name joins first name, last name and status: student 5 has status 6 and gets
        // Student56S.jpg.
        face.save(form.Session->ImageStorePath + "Student" + QString::number(i) +
                      QString::number(s.Status) + "S.jpg",
                  "JPG", 90);
    }
    for (auto _ : state)
        form.SeatMap->DrawClassroom();
    state.counters["seats"] = students;
}
// Runs with 36 and with 200 seats.
BENCHMARK(DrawClassroom)->Arg(36)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A platform given by the caller is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareBrowserEnvironment();
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
