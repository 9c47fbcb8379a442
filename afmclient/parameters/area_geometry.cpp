/*
 * Computes on rectangles of the scan area: cutting to whole units, forcing a square while one is
 * dragged, widening by a margin and testing for containment. The square is made in two steps,
 * driven by a table that names for each handle the edge that follows the drag and the edge that
 * yields when the range leaves no room.
 */
#include "afmclient/parameters/area_geometry.h"

#include <cmath>

namespace zr::afmclient {

namespace {

// Each moves one edge so that its side becomes as long as the other one.

void FitLeft(TAreaRect& rect)
{
    rect.Left = rect.Right - std::abs(rect.Height());
}

void FitRight(TAreaRect& rect)
{
    rect.Right = rect.Left + std::abs(rect.Height());
}

void FitTop(TAreaRect& rect)
{
    rect.Top = rect.Bottom - std::abs(rect.Width());
}

void FitBottom(TAreaRect& rect)
{
    rect.Bottom = rect.Top + std::abs(rect.Width());
}

struct TSquareRule {
    TRectHandle Handle;
    void (*Follow)(TAreaRect&);
    /// For when the following edge has run into the range's border.
    void (*GiveWay)(TAreaRect&);
};

// A corner or a side handle takes the size from the width, while Top and Bottom take it from the
// height.
constexpr TSquareRule SquareRules[] = {
    {TRectHandle::TopLeft, FitTop, FitLeft},
    {TRectHandle::TopRight, FitTop, FitRight},
    {TRectHandle::BottomRight, FitBottom, FitRight},
    {TRectHandle::Right, FitBottom, FitRight},
    {TRectHandle::BottomLeft, FitBottom, FitLeft},
    {TRectHandle::Left, FitBottom, FitLeft},
    {TRectHandle::Top, FitRight, FitTop},
    {TRectHandle::Bottom, FitRight, FitBottom},
};

} // namespace

TAreaRect Truncated(const TAreaRect& rect)
{
    return {std::trunc(rect.Left), std::trunc(rect.Top), std::trunc(rect.Right), std::trunc(rect.Bottom)};
}

TAreaRect KeepSquare(const TAreaRect& selection, TRectHandle handle, const TAreaRect& range)
{
    // A handle without a rule, as when the whole area is moved, leaves even fractions untouched.
    const auto* rule = std::ranges::find(SquareRules, handle, &TSquareRule::Handle);
    if (rule == std::end(SquareRules))
        return selection;
    TAreaRect square = Truncated(selection);
    rule->Follow(square);
    square = Truncated(range.Constrained(square));
    // With BottomRight, 10 to 90 across and a top of 50, Bottom follows to 130. If the range cuts
    // it to 100, Right gives way to 60. Without a cut this changes nothing.
    rule->GiveWay(square);
    return square;
}

TAreaRect CutOffRect(const TAreaRect& selection, double percent)
{
    const double dx = selection.Width() * percent / 100;
    const double dy = selection.Height() * percent / 100;
    return {selection.Left - dx, selection.Top - dy, selection.Right + dx, selection.Bottom + dy};
}

bool IsStrictlyInside(const TAreaRect& inner, const TAreaRect& outer)
{
    return inner.Left > outer.Left && inner.Right < outer.Right && inner.Top > outer.Top && inner.Bottom < outer.Bottom;
}

} // namespace zr::afmclient
