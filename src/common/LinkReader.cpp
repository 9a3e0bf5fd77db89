#include "common/LinkReader.h"

#include <QTimer>

#include <utility>

LinkReader::LinkReader(TcpClient& link, TickSource ticks)
    : link_(link), ticks_(std::move(ticks)), check_(new QTimer(&context_)) {
    check_->setInterval(CheckMs);
    QObject::connect(check_, &QTimer::timeout, &context_, [this] {
        if (active_ && OnReady)
            OnReady();
    });
    link_.WatchReadable([this] {
        if (active_ && OnReady)
            OnReady();
        else
            link_.SetReadWatch(false); // nobody reads: the event loop must not call again
    });
}

LinkReader::~LinkReader() {
    link_.SetReadWatch(false);
    link_.WatchReadable({});
}

void LinkReader::start() {
    active_ = true;
    check_->start();
    link_.SetReadWatch(true);
    // Lines may have come in with an earlier read already.
    if (link_.WaitForData(0))
        Post();
}

void LinkReader::stop() {
    active_ = false;
    check_->stop();
    ++stops_;
    held_.reset();
    link_.SetReadWatch(false);
}

void LinkReader::Slice(const Handler& handle, const Gate& mayHandleNow) {
    const unsigned stops = stops_;
    const std::uint32_t start = ticks_();
    for (bool first = true;; first = false) {
        if (stops_ != stops)
            return;
        // A handler ran into the link's loss and has reported it; the next slice finds it again.
        // Lines that arrived before the loss are still handed over first.
        if (!first && !link_.Connected() && !link_.HasBufferedLine())
            return;
        // Every slice hands over at least one line, whatever the clock says.
        if (!first && TicksElapsed(start, ticks_()) >= static_cast<std::uint32_t>(SliceMs)) {
            Post();
            return;
        }
        std::optional<QByteArray> line =
            held_ ? std::exchange(held_, std::nullopt) : link_.NextLine(0);
        if (!line) {
            // All read: the next arrival calls again (a held line may have switched that off).
            if (active_)
                link_.SetReadWatch(true);
            return;
        }
        if (mayHandleNow && !mayHandleNow(*line)) {
            held_ = std::move(line);
            link_.SetReadWatch(false);
            // Nothing is read while the line waits, so the check that comes every CheckMs
            // looks at the connection itself: a lost or stalled link is not hidden behind boxes.
            link_.CheckLink();
            return;
        }
        // Lines already read wait for no readiness of the socket: should this handler open a
        // box, they are handled inside it.
        if (link_.HasBufferedLine())
            Post();
        handle(*line);
    }
}

void LinkReader::Resume() {
    if (held_)
        Post();
}

void LinkReader::Post() {
    if (posted_)
        return;
    posted_ = true;
    QTimer::singleShot(0, &context_, [this] {
        posted_ = false;
        if (active_ && OnReady)
            OnReady();
    });
}
