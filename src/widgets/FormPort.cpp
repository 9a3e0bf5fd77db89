/*
 * Joins the texts and, when the classroom cannot carry some characters, shows that message and
 * returns true.
 */
#include "widgets/FormPort.h"

#include "common/WireCharset.h"

#include <QStringList>

bool RefuseUnsendable(FormPort& form, std::initializer_list<QString> texts) {
    const QString message = UnsendableCharactersMessage(QStringList(texts).join(QString()));
    if (message.isEmpty())
        return false;
    form.ShowMessage(message);
    return true;
}
