#pragma once

#include <QStringList>

namespace zr {

/// The items as one text. An item with a blank, a control character, a double quote or the delimiter
/// is put in double quotes, and its own quotes are doubled.
QString JoinDelimited(const QStringList& items, QChar delimiter);

/// The inverse of `JoinDelimited`. Blanks also separate items that are not quoted, and a missing
/// closing quote ends with the text.
QStringList SplitDelimited(QStringView text, QChar delimiter);

} // namespace zr
