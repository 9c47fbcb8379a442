/*
 * Finds and edits "name=value" items by a linear search, and reads integers and rectangles from
 * their values. Reading and writing share that search, so both work on the same first match.
 */
#include "framework/core/parameters.h"

#include "platform/system/delimited_text.h"
#include "platform/system/numbers.h"

namespace zr {

TParameterList TParameterList::FromText(const QString& text)
{
    return TParameterList(SplitDelimited(text, Delimiter));
}

qsizetype TParameterList::IndexOf(const QString& name) const
{
    // The '=' belongs to the prefix, so that "Left" does not match "LeftEdge=3".
    const QString prefix = name + '=';
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (FItems[i].startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString TParameterList::Value(const QString& name) const
{
    // For an absent name the index is -1, for which `value` gives an empty string, and `mid`
    // leaves it empty. For "X=12" and the name "X", `mid(2)` gives "12".
    return FItems.value(IndexOf(name)).mid(name.size() + 1);
}

std::optional<int> TParameterList::IntValue(const QString& name, int absent) const
{
    const QString value = Value(name);
    return value.isEmpty() ? absent : ParseInt(value);
}

std::optional<TRect> TParameterList::RectValue(const QString& name) const
{
    const std::vector<int> numbers = ParseIntList(Value(name));
    if (numbers.size() < 4)
        return std::nullopt;
    return TRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void TParameterList::SetValue(const QString& name, const QString& value)
{
    const qsizetype index = IndexOf(name);
    // Removed first, so that the new item can take the same index. Further items of the same name
    // stay.
    if (index >= 0)
        FItems.removeAt(index);
    if (!value.isEmpty())
        FItems.insert(index >= 0 ? index : FItems.size(), name + '=' + value);
}

std::vector<int> ParseIntList(const QString& text)
{
    std::vector<int> numbers;
    for (const QStringView piece : QStringView(text).split(u';')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            break;
        numbers.push_back(*number);
    }
    return numbers;
}

QString FormatRect(const TRect& rect)
{
    return QString::asprintf("%d;%d;%d;%d", rect.Left, rect.Top, rect.Right, rect.Bottom);
}

} // namespace zr
