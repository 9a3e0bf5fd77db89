#pragma once

// Texts to be read aloud one after the other. A speech engine cuts off what it is reading when
// it is given the next text, so the next one waits until the engine says it has finished. A
// busy class writes faster than anyone reads aloud: at most MaxWaiting texts wait, and what
// comes beyond that is not read (the transcript shows it all the same).

#include <QString>

#include <deque>
#include <functional>

class SpeechQueue {
public:
    // Starts reading a text; called only while nothing is being read.
    std::function<void(const QString& text)> Say;

    // Reads the text now, or after those before it.
    void Add(const QString& text);
    // The engine has finished the text it was reading (or given up on it).
    void Finished();
    qsizetype Waiting() const { return static_cast<qsizetype>(waiting_.size()); }

    static constexpr qsizetype MaxWaiting = 20;

private:
    bool reading_ = false;
    std::deque<QString> waiting_;
};
