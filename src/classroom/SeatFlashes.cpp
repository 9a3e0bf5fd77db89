/*
 * Runs blink animations per seat, side by side: Start stores the picture under its seat, paints it
 * shown and starts that seat's own QTimer, whose ticks call Advance. Advance paints shown or
 * erased by the step's parity and, after 2 * Blinks steps, discards the timer, drops the entry and
 * calls Done. StopAll, also run on destruction, ends everything silently.
 */
#include "classroom/SeatFlashes.h"

#include <QTimer>
SeatFlasher::SeatFlasher() = default;

SeatFlasher::~SeatFlasher() {
    StopAll();
}

void SeatFlasher::Discard(Flash& flash) {
    // The timer may be the one whose tick is running: the event loop deletes it.
    if (flash.timer) {
        flash.timer->stop();
        flash.timer.release()->deleteLater();
    }
}

void SeatFlasher::Start(int seat, QImage bitmap) {
    Flash& flash = flashes_[seat];
    flash.bitmap = std::move(bitmap);
    flash.step = 0;
    if (!flash.timer) {
        flash.timer = std::make_unique<QTimer>();
        QObject::connect(flash.timer.get(), &QTimer::timeout, flash.timer.get(),
                         [this, seat] { Advance(seat); });
    }
    flash.timer->start(HalfPeriodMs);
    if (Paint)
        Paint(seat, flash.bitmap, true);
}

void SeatFlasher::Advance(int seat) {
    const auto found = flashes_.find(seat);
    if (found == flashes_.end())
        return;
    Flash& flash = found->second;
    // With Blinks 3 and 500 ms, Start paints shown at 0 ms; ticks at 500 to 2500 ms paint steps 1
    // to 5, odd ones erased; the 3000 ms tick reaches step 6 and ends.
    if (++flash.step < 2 * Blinks) {
        if (Paint)
            Paint(seat, flash.bitmap, flash.step % 2 == 0);
        return;
    }
    Discard(flash);
    flashes_.erase(found);
    if (Done)
        Done(seat);
}

void SeatFlasher::PaintAll() const {
    if (!Paint)
        return;
    for (const auto& [seat, flash] : flashes_)
        Paint(seat, flash.bitmap, flash.step % 2 == 0);
}

void SeatFlasher::StopAll() {
    for (auto& [seat, flash] : flashes_)
        Discard(flash);
    flashes_.clear();
}
