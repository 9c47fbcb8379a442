#pragma once

#include "api/view2d.h"
#include "framework/core/parameters.h"
#include "processing/leveling/core/leveling_fits.h"

namespace zr::leveling {

struct TLevelingType {
    /// The English name, which menus, functions and result fields carry in every language.
    const char* Name;
    const char* IconName;
    const char* ButtonName;
    bool (*Fit)(TPZRMatrixData&, const TFitOptions&);
    /// Whether it can also be confined to the rectangle that it is fitted on.
    bool HasInside;
};

/// A type's index is its number in protocol records.
inline constexpr TLevelingType LevelingTypes[] = {
    {"Line on X-direction", "RC_FITLINEX", "LevelingLineXBtn", FitLineX, false},
    {"Line on Y-direction", "RC_FITLINEY", "LevelingLineYBtn", FitLineY, false},
    {"Parabola on X-direction", "RC_FITPARABOLAX", "LevelingParabolaXBtn", FitParabolaX, true},
    {"Parabola on Y-direction", "RC_FITPARABOLAY", "LevelingParabolaYBtn", FitParabolaY, true},
    {"Plane", "RC_FITPLANE", "LevelingPlaneBtn", FitPlane, true},
    {"Paraboloid", "RC_FITPARABOLOID", "LevelingParaboloidBtn", FitParaboloid, true},
};
inline constexpr int LevelingTypeCount = std::ssize(LevelingTypes);
inline constexpr int PlaneType = 4;

/// One leveling run, as a command asks for it and a protocol record keeps it.
struct TLevelingRequest {
    int Type = PlaneType;
    bool Inside = false;
    /// None for the whole matrix, two for a rectangle, three for the plane through them.
    std::vector<TPoint> Points;

    /// Takes from a selection what the type can use: a rectangle, or for the plane three points or curve nodes.
    static TLevelingRequest For(int type, bool inside, TSelectionType selection, const TSelPoints& nodes);
    /// Nothing when a number does not convert, or the type is unknown.
    static std::optional<TLevelingRequest> FromRecord(const TParameterList& keys);
    TParameterList ToRecord(const QString& fieldName) const;

    /// "Leveling Plane by rect": stored records find the result by this title.
    QString Title() const;
    /// The title, and that a line fitted on a rectangle levels no more than that rectangle.
    QString Description() const;
    /// The previous version's title, which called a line fitted on a rectangle "inside rect".
    QString FormerTitle() const;
    bool Run(TPZRMatrixData& matrix, const std::function<bool(double percent)>& shouldStop) const;
};

/// The points of "x;y;x;y ...", up to the first piece that is no integer.
std::vector<TPoint> ParseLevelingPoints(const QString& text);

} // namespace zr::leveling
