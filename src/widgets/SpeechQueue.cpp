/*
 * Add passes a text straight to Say when nothing is being read; otherwise it queues it, up to
 * MaxWaiting. Finished passes on the oldest queued text, or marks reading idle when none waits.
 */
#include "widgets/SpeechQueue.h"

void SpeechQueue::Add(const QString& text) {
    if (reading_) {
        if (Waiting() < MaxWaiting)
            waiting_.push_back(text);
        return;
    }
    reading_ = true;
    if (Say)
        Say(text);
}

void SpeechQueue::Finished() {
    if (!reading_)
        return;
    if (waiting_.empty()) {
        reading_ = false;
        return;
    }
    const QString next = waiting_.front();
    waiting_.pop_front();
    if (Say)
        Say(next);
}
