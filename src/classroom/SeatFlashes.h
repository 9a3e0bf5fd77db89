#pragma once

// The blinking of seats whose face changed. A flash shows the seat's large picture, erases it
// HalfPeriodMs later, and so on three times; then the map is redrawn. Flashes run on timers of
// their own, side by side, so whoever starts one returns at once; a seat flashed again while
// it still blinks starts over.

#include <QImage>

#include <functional>
#include <map>
#include <memory>

class QTimer;

class SeatFlasher {
public:
    SeatFlasher();
    ~SeatFlasher();
    SeatFlasher(const SeatFlasher&) = delete;
    SeatFlasher& operator=(const SeatFlasher&) = delete;

    // Paints one step of a seat's flash on the map as it is now: the picture, or white.
    std::function<void(int seat, const QImage& bitmap, bool shown)> Paint;
    // The seat's flash is over; the map is to be redrawn.
    std::function<void(int seat)> Done;

    static constexpr int Blinks = 3;
    int HalfPeriodMs = 500;

    // Shows the picture now and blinks it from here on.
    void Start(int seat, QImage bitmap);
    // The next step of the seat's flash: what its timer does every HalfPeriodMs.
    void Advance(int seat);
    // Paints every running flash at its present step, as over a map that was just redrawn.
    void PaintAll() const;
    bool Running(int seat) const { return flashes_.count(seat) > 0; }
    bool Any() const { return !flashes_.empty(); }
    // Ends every flash where it stands, without painting or telling anyone.
    void StopAll();

private:
    struct Flash {
        QImage bitmap;
        int step = 0; // even: the picture shows; odd: erased
        std::unique_ptr<QTimer> timer;
    };
    static void Discard(Flash& flash);
    std::map<int, Flash> flashes_;
};
