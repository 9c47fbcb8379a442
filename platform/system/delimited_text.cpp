#include "platform/system/delimited_text.h"

#include <algorithm>

namespace zr {

namespace {

constexpr QChar Quote = u'"';

bool IsBlank(QChar character)
{
    return character <= u' ';
}

/// Removes the leading characters that pass `test`, and answers them.
template <class Test>
QStringView TakeWhile(QStringView& text, Test test)
{
    const QStringView taken(text.begin(), std::find_if_not(text.begin(), text.end(), test));
    text = text.mid(taken.size());
    return taken;
}

bool Take(QStringView& text, QChar character)
{
    const bool found = text.startsWith(character);
    if (found)
        text = text.mid(1);
    return found;
}

/// `text` begins after the opening quote.
QString TakeQuoted(QStringView& text)
{
    QString item;
    for (;;) {
        item += TakeWhile(text, [](QChar character) { return character != Quote; });
        if (!Take(text, Quote) || !Take(text, Quote))
            return item;
        item += Quote;
    }
}

} // namespace

QString JoinDelimited(const QStringList& items, QChar delimiter)
{
    const auto isSpecial = [delimiter](QChar each) { return IsBlank(each) || each == Quote || each == delimiter; };
    QStringList written = items;
    for (QString& item : written) {
        if (std::ranges::any_of(std::as_const(item), isSpecial))
            item = Quote + item.replace(Quote, "\"\"") + Quote;
    }
    return written.join(delimiter);
}

QStringList SplitDelimited(QStringView text, QChar delimiter)
{
    const auto isPlain = [delimiter](QChar each) { return !IsBlank(each) && each != delimiter; };
    QStringList items;
    TakeWhile(text, IsBlank);
    while (!text.isEmpty()) {
        items.append(Take(text, Quote) ? TakeQuoted(text) : TakeWhile(text, isPlain).toString());
        TakeWhile(text, IsBlank);
        if (Take(text, delimiter) && text.isEmpty())
            items.append(QString());
        TakeWhile(text, IsBlank);
    }
    return items;
}

} // namespace zr
