#pragma once

#include "api/types.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace zr {

/// The "name=value" items of a function's parameter text or of a protocol record.
class TParameterList {
public:
    static constexpr QChar Delimiter = u' ';
    /// The item that names the field on which a recorded operation worked.
    static constexpr char DataFieldKey[] = "DataField";

    TParameterList() = default;
    explicit TParameterList(QStringList items) : FItems(std::move(items)) {}
    static TParameterList FromText(const QString& text);

    const QStringList& Items() const { return FItems; }

    /// Of the first item of that name, in any letter case; empty when there is none.
    QString Value(const QString& name) const;
    /// `absent` for an empty value; nothing for one that is no integer.
    std::optional<int> IntValue(const QString& name, int absent) const;
    /// "left;top;right;bottom" as it stands; nothing with fewer than four numbers.
    std::optional<TRect> RectValue(const QString& name) const;

    /// Replaces the value where the item stands, or appends the item. An empty value removes it.
    void SetValue(const QString& name, const QString& value);

private:
    qsizetype IndexOf(const QString& name) const;

    QStringList FItems;
};

/// The integers of a text such as "3;4;10;12", up to the first piece that is none.
std::vector<int> ParseIntList(const QString& text);

/// "left;top;right;bottom"
QString FormatRect(const TRect& rect);

} // namespace zr
