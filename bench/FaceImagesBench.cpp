// Face-picture work that holds the user interface while it runs: turning a camera photo into
// the two stored sizes, and replacing the whole store from a local image server.

#include "ScriptedServer.h"
#include "common/TcpClient.h"
#include "faceimages/FacePicture.h"
#include "faceimages/FaceStore.h"
#include "faceimages/ImageTransfer.h"
#include "faceimages/JpegCodec.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A photo-sized picture with smooth shapes and some noise, decoded as 24-bit pixels.
QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(90, 140, 220));
    sky.setColorAt(1, QColor(240, 200, 160));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(230, 180, 150));
    painter.drawEllipse(QRect(width / 4, height / 6, width / 2, height * 2 / 3));
    painter.end();
    QRandomGenerator random(7);
    for (int y = 0; y < height; y += 3) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < 3 * width; x += 7)
            line[x] = static_cast<uchar>(line[x] ^ (random.bounded(16)));
    }
    return image;
}

const QImage& BigPhoto() {
    static const QImage photo = Photo(4000, 3000);
    return photo;
}

void ScaleBitmapPhotoTo64(benchmark::State& state) {
    for (auto _ : state) {
        QImage bitmap = BigPhoto();
        ScaleBitmap(bitmap, 64, 64);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(ScaleBitmapPhotoTo64)->Unit(benchmark::kMillisecond);

// Qt's own smooth scaling of the same picture, for comparison.
void QtSmoothScalePhotoTo64(benchmark::State& state) {
    for (auto _ : state) {
        const QImage scaled =
            BigPhoto().scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}
BENCHMARK(QtSmoothScalePhotoTo64)->Unit(benchmark::kMillisecond);

// Loading a 4000 x 3000 JPEG, scaling it twice and writing both files: one Upload row.
void PrepareFaceImageFromPhoto(benchmark::State& state) {
    QTemporaryDir folder;
    const QString source = folder.filePath("photo.jpg");
    SaveJpeg(source, BigPhoto());
    const QString store = folder.path() + QStringLiteral("/");
    for (auto _ : state)
        benchmark::DoNotOptimize(PrepareFacePair(source, store, 1));
}
BENCHMARK(PrepareFaceImageFromPhoto)->Unit(benchmark::kMillisecond);

// The image server's answer for 300 people x 4 expressions; another `shade` gives every
// picture other bytes.
QByteArray StoreAnswer(int pictures, int shade) {
    QByteArray answer = BigEndian32(pictures);
    for (int i = 0; i < pictures; ++i) {
        QImage face = Photo(64, 64);
        face.fill(QColor::fromHsv((i * 13 + shade * 7) % 360, 120, 200));
        const QByteArray bytes = EncodeJpeg(face);
        answer += "Student" + QByteArray::number(i / 4) + "Person" + QByteArray::number(i % 4 + 1) +
                  "L.jpg\r\n" + BigEndian32(static_cast<qint32>(bytes.size())) + bytes;
    }
    return answer;
}

// The whole store replaced from a server on 127.0.0.1, `shades` answers in turn: with one,
// every synchronisation gets the pictures the store already holds (the usual case, when few
// pictures changed on the server); with two, every picture is new each time.
void Synchronise(benchmark::State& state, int shades) {
    const int pictures = static_cast<int>(state.range(0));
    std::vector<QByteArray> answers;
    for (int shade = 0; shade < shades; ++shade)
        answers.push_back(StoreAnswer(pictures, shade));
    QTemporaryDir folder;
    const QString store = folder.path() + QStringLiteral("/imagestore/");
    const QString backup = folder.path() + QStringLiteral("/tmpimagestore/");
    QDir().mkpath(store);
    ScriptedServer server;
    TcpClient client;
    client.Host = "127.0.0.1";
    client.Port = server.Port();
    client.Connect();
    server.WaitForClient();
    std::size_t turn = 0;
    for (auto _ : state) {
        server.SendInBackground(answers[turn++ % answers.size()]);
        ReplaceStoreFromServer(client, store, backup);
    }
    state.counters["pictures"] = pictures;
    state.counters["answer_KiB"] = static_cast<double>(answers[0].size()) / 1024;
}

void SynchroniseStore(benchmark::State& state) {
    Synchronise(state, 1);
}
BENCHMARK(SynchroniseStore)->Arg(1200)->Unit(benchmark::kMillisecond);

void SynchroniseChangedStore(benchmark::State& state) {
    Synchronise(state, 2);
}
BENCHMARK(SynchroniseChangedStore)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
