#pragma once

// Moving a keyboard focus over the seat map: seat 0 is the teacher, seats 1..students the class
// row by row, and the arrow keys go through them in reading order.

enum class SeatStep { Left, Right, Up, Down, First, Last };

// The seat the focus moves to from `seat`, with `students` students shown `perRow` to a row.
// Left and Right step back and forth in reading order; Up and Down go to the seat above or
// below (the teacher's row is above the first row); nothing moves past the edges.
constexpr int NextSeat(int seat, SeatStep step, int students, int perRow) {
    const int last = students;
    switch (step) {
    case SeatStep::Left:
        return seat > 0 ? seat - 1 : 0;
    case SeatStep::Right:
        return seat < last ? seat + 1 : last;
    case SeatStep::Up:
        return seat - perRow >= 1 ? seat - perRow : 0;
    case SeatStep::Down:
        if (seat == 0)
            return last >= 1 ? 1 : 0;
        return seat + perRow <= last ? seat + perRow : seat;
    case SeatStep::First:
        return 0;
    case SeatStep::Last:
        return last;
    }
    return seat;
}
