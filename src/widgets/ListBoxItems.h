#pragma once

#include <QListWidget>

// Removes one row of a list box. Qt makes the next row current and selected when the current
// one goes; the teacher never chose that student, so a later Grant or Revoke must not act on
// it: nothing stays selected after the current row is removed.
inline void RemoveListBoxItem(QListWidget& list, int row) {
    const bool wasCurrent = list.currentRow() == row;
    delete list.takeItem(row);
    if (wasCurrent) {
        list.setCurrentItem(nullptr);
        list.clearSelection();
    }
}
