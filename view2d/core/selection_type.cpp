/*
 * Answers what a selection kind is called, how many nodes it takes and which tool button stands
 * for it. Names and node counts come from one table indexed by the enumerator's value, so its rows
 * must follow the order of the enumeration.
 */
#include "view2d/core/selection_type.h"

#include <algorithm>

namespace zr::view2d {

namespace {

struct TKindInfo {
    const char* Name;
    /// 0: any number.
    std::size_t NodeCount;
};

constexpr TKindInfo Kinds[SelectionTypeCount] = {
    {"", 0},
    {"sel.point", 0},
    {"sel.line", 2},
    {"sel.curve", 0},
    {"sel.rect", 2},
    {"sel.line_x", 1},
    {"sel.line_y", 1},
    {"sel.island_hi", 1},
    {"sel.island_lo", 1},
    {"sel.isoline_hi", 1},
    {"sel.isoline_lo", 1},
};

} // namespace

QString SelTypeToName(TSelectionType kind)
{
    return Kinds[static_cast<int>(kind)].Name;
}

TSelectionType SelNameToType(const QString& name)
{
    const auto* found = std::ranges::find_if(Kinds, [&name](const TKindInfo& kind) { return name == kind.Name; });
    return found == std::end(Kinds) ? TSelectionType::None : static_cast<TSelectionType>(found - Kinds);
}

void NormalizeNodeCount(TSelPoints& nodes, TSelectionType kind)
{
    if (const std::size_t count = Kinds[static_cast<int>(kind)].NodeCount; count > 0)
        nodes.resize(count);
}

int ButtonOfKind(TSelectionType kind)
{
    // Needs `ButtonKinds` in ascending order. For IslandLo the first larger entry is IsolineHi at
    // 7, so the result is 6, the button of IslandHi.
    return static_cast<int>(std::ranges::upper_bound(ButtonKinds, kind) - ButtonKinds.begin()) - 1;
}

} // namespace zr::view2d
