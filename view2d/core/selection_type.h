#pragma once

#include "api/view2d.h"

#include <array>

namespace zr::view2d {

/// The name under which a service layer stores the kind; an unknown name is no selection.
QString SelTypeToName(TSelectionType kind);
TSelectionType SelNameToType(const QString& name);

/// Brings `nodes` to the count that the kind has, if it has one. Added nodes are (0, 0).
void NormalizeNodeCount(TSelPoints& nodes, TSelectionType kind);

constexpr bool IsIsland(TSelectionType kind)
{
    return kind == TSelectionType::IslandHi || kind == TSelectionType::IslandLo;
}

constexpr bool IsIsoline(TSelectionType kind)
{
    return kind == TSelectionType::IsolineHi || kind == TSelectionType::IsolineLo;
}

/// Whether the kind selects by height rather than by geometry.
constexpr bool IsRegion(TSelectionType kind)
{
    return IsIsland(kind) || IsIsoline(kind);
}

constexpr bool IsHigh(TSelectionType kind)
{
    return kind == TSelectionType::IslandHi || kind == TSelectionType::IsolineHi;
}

/// The first kind of each tool button. The last three buttons also stand for the kind that follows.
inline constexpr std::array ButtonKinds{TSelectionType::None,     TSelectionType::Point,    TSelectionType::Line,
                                        TSelectionType::Curve,    TSelectionType::Rect,     TSelectionType::LineX,
                                        TSelectionType::IslandHi, TSelectionType::IsolineHi};

int ButtonOfKind(TSelectionType kind);

} // namespace zr::view2d
