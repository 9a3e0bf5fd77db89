#pragma once

#include "roster/StudentList.h"

#include <QString>

// The expression of a status value in words: "offline", "happy", ... "sleeping".
QString ExpressionName(int status);

// What a screen reader says for one seat: name, online or offline, and the expression.
QString SeatDescription(const TStudent& person, bool teacher);
