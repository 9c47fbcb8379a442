/*
 * Turns a selection or a protocol record into a leveling request, writes the request back as a
 * record, names its result and runs its fit. The number of points alone carries the mode through
 * all of this. For and FromRecord cut the points to exactly 0, 2 or 3, and the titles, ToRecord
 * and Run then branch on that count.
 */
#include "processing/leveling/core/leveling_request.h"

#include "platform/system/numbers.h"

namespace zr::leveling {

namespace {

constexpr char TypeKey[] = "NumCmd";
constexpr char InsideKey[] = "Inside";
constexpr char PointModeKey[] = "LevelingType";
constexpr char PointsKey[] = "Points";

/// The first `wanted` points, or none where there are fewer.
std::vector<TPoint> FirstPoints(std::vector<TPoint> points, std::size_t wanted)
{
    // Too few points fall back to none, not to a partial set: 1 point where 2 are wanted gives an
    // empty vector, while 4 where 3 are wanted keep the first 3.
    points.resize(points.size() < wanted ? 0 : wanted);
    return points;
}

} // namespace

TLevelingRequest TLevelingRequest::For(int type, bool inside, TSelectionType selection, const TSelPoints& nodes)
{
    std::vector<TPoint> samples;
    for (const TDPoint& node : nodes)
        samples.push_back({TruncToInt(node.x), TruncToInt(node.y)});
    // Only the plane takes nodes as points. Another type with a point or curve selection gets
    // none, and so levels the whole matrix.
    const bool byPoints =
        type == PlaneType && (selection == TSelectionType::Point || selection == TSelectionType::Curve);
    return {type, inside, FirstPoints(std::move(samples), byPoints ? 3 : selection == TSelectionType::Rect ? 2 : 0)};
}

std::optional<TLevelingRequest> TLevelingRequest::FromRecord(const TParameterList& keys)
{
    const std::optional<int> type = keys.IntValue(TypeKey, PlaneType);
    const std::optional<int> inside = keys.IntValue(InsideKey, 0);
    const std::optional<int> pointMode = keys.IntValue(PointModeKey, 0);
    if (!type || !inside || !pointMode || *type < 0 || *type >= LevelingTypeCount)
        return std::nullopt;
    // Mode 0 asks for a rectangle, mode 1 for three points, but only with the plane. Any other
    // combination wants no points, so the run covers the whole matrix.
    const std::size_t wanted = pointMode == 0 ? 2 : pointMode == 1 && type == PlaneType ? 3 : 0;
    return TLevelingRequest{*type, inside != 0, FirstPoints(ParseLevelingPoints(keys.Value(PointsKey)), wanted)};
}

TParameterList TLevelingRequest::ToRecord(const QString& fieldName) const
{
    QStringList coordinates;
    for (const TPoint& point : Points)
        coordinates.append(QString::asprintf("%d;%d", point.X, point.Y));

    TParameterList keys;
    keys.SetValue(TypeKey, QString::number(Type));
    keys.SetValue(InsideKey, Inside ? "1" : "0");
    keys.SetValue(TParameterList::DataFieldKey, fieldName);
    // Derived from the count, so that FromRecord asks for as many points as are written here.
    keys.SetValue(PointModeKey, Points.size() == 3 ? "1" : "0");
    keys.SetValue(PointsKey, coordinates.join(';'));
    return keys;
}

namespace {

QString TitleOf(const TLevelingRequest& request, bool inside)
{
    if (request.Points.size() == 3)
        return "Leveling Plane by 3 points";
    const QString title = QString("Leveling ") + LevelingTypes[request.Type].Name;
    return request.Points.empty() ? title : QString("%1 %2 rect").arg(title, inside ? "inside" : "by");
}

/// A line fit corrects no more than the rectangle that it is fitted on.
bool LevelsInsideOnly(const TLevelingRequest& request)
{
    // True for types 0 and 1 with two points: their fits stay within the rectangle although Inside
    // is false.
    return request.Points.size() == 2 && !request.Inside && !LevelingTypes[request.Type].HasInside;
}

} // namespace

QString TLevelingRequest::Title() const
{
    return TitleOf(*this, Inside);
}

QString TLevelingRequest::Description() const
{
    return LevelsInsideOnly(*this) ? Title() + ", levelled inside it" : Title();
}

QString TLevelingRequest::FormerTitle() const
{
    return TitleOf(*this, Inside || LevelsInsideOnly(*this));
}

bool TLevelingRequest::Run(TPZRMatrixData& matrix, const std::function<bool(double percent)>& shouldStop) const
{
    TFitOptions options{.Inside = Inside, .ShouldStop = shouldStop};
    if (Points.size() == 2)
        options.Rect = TRect{Points[0].X, Points[0].Y, Points[1].X, Points[1].Y};
    const bool done = Points.size() == 3 ? FitPlaneBy3Points(matrix, {Points[0], Points[1], Points[2]}, options)
                                         : LevelingTypes[Type].Fit(matrix, options);
    // The fits open the update and return without closing it, also after a stop, so it is closed
    // here.
    matrix->SetUpdating(false);
    return done;
}

std::vector<TPoint> ParseLevelingPoints(const QString& text)
{
    const std::vector<int> numbers = ParseIntList(text);
    std::vector<TPoint> points;
    // A trailing x without its y is dropped: "1;2;7" gives the one point (1, 2). The test adds to
    // i because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

} // namespace zr::leveling
