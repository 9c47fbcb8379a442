/*
 * Loads and stores the default settings of lines, profile windows and graphs through `TReg`. Each
 * `Visit` function holds the stored names of one record, and `Reader` or `Writer` supplies what
 * happens to each field. Loading and storing therefore share one list of names, and a field added
 * to a visitor takes part in both. The visitors take their record as `auto&`, so the same code
 * serves the mutable record on loading and the const one on storing.
 */
#include "crosssection/core/settings.h"

#include "platform/system/reg.h"

#include <type_traits>

namespace zr::crosssection {
namespace {

// Each of these calls `visit(subKey, name, field)` for the stored fields of its record.

void VisitLine(auto& line, auto visit)
{
    const QString key = "\\Line";
    visit(key, "ShowMiddleLine", line.ShowMiddleLine);
    visit(key, "Normalize", line.Normalize);
    visit(key, "EliminateTilt", line.EliminateTilt);
    visit(key, "EliminateParabolic", line.EliminateParabolic);
    visit(key, "LinePoints", line.LinePoints);
    visit(key, "Color", line.Color);
    visit(key, "Thickness", line.Thickness);
    visit(key, "Spline", line.Spline);
    visit(key, "Filter", line.Filter);
}

void VisitProfile(auto& profile, auto visit)
{
    const QString key = "\\ProfileSettings";
    visit(key, "IL_AbsoluteValues", profile.IL_AbsoluteValues);
    visit(key, "IL_DiffBetweenMarkers", profile.IL_DiffBetweenMarkers);
    visit(key, "IL_DiffBetween2Lines", profile.IL_DiffBetween2Lines);
    visit(key, "IL_AutoScaleInfoValue", profile.IL_AutoScaleInfoValue);
    visit(key, "BackgroundColor", profile.BackgroundColor);
    visit(key, "WorkAreaColor", profile.WorkAreaColor);
    visit(key, "InsignificantAreaColor", profile.InsignificantAreaColor);
    visit(key, "AxisColor", profile.AxisColor);
}

void VisitGraph(auto& graph, auto visit)
{
    const QString key = "\\GraphSettings";
    visit(key, "ShowLegend", graph.ShowLegend);
    for (int axis = 0; axis < AxisCount; ++axis) {
        // The axis number is part of the stored name, as in "Axis[2].ShowGrid" for the bottom
        // axis. Reordering `TAxisIndex` would attach stored values to other axes.
        visit(key, QString::asprintf("Axis[%d].ShowGrid", axis), graph.Axes[axis].ShowGrid);
        visit(key, QString::asprintf("Axis[%d].AutoScale", axis), graph.Axes[axis].AutoScale);
    }
}

auto Reader(const TReg& reg, const QString& root)
{
    // The lambda keeps references to `reg` and `root`, so both must outlive it; the callers use it
    // up within one statement. The field's present value goes along as the last argument of each
    // read.
    return [&reg, &root]<class T>(const QString& key, const QString& name, T& field) {
        if constexpr (std::is_same_v<T, bool>)
            field = reg.ReadBool(root + key, name, field);
        else if constexpr (std::is_same_v<T, TColor>)
            field = TColor(static_cast<std::uint32_t>(reg.ReadInt(root + key, name, static_cast<int>(field.Value()))));
        else
            field = static_cast<T>(reg.ReadInt(root + key, name, field));
    };
}

auto Writer(TReg& reg, const QString& root)
{
    return [&reg, &root]<class T>(const QString& key, const QString& name, const T& field) {
        if constexpr (std::is_same_v<T, bool>)
            reg.WriteBool(root + key, name, field);
        else if constexpr (std::is_same_v<T, TColor>)
            reg.WriteInt(root + key, name, static_cast<int>(field.Value()));
        else
            reg.WriteInt(root + key, name, field);
    };
}

} // namespace

void TCSDefaults::LoadDefaults(const QString& key)
{
    // Fields that no visitor names, such as `Derivative`, keep the values they had before the
    // call.
    const TReg reg;
    VisitLine(Line, Reader(reg, key));
    VisitProfile(Profile, Reader(reg, key));
    VisitGraph(Graph, Reader(reg, key));
}

void TCSDefaults::Store(const QString& key) const
{
    TReg reg;
    VisitLine(Line, Writer(reg, key));
    VisitProfile(Profile, Writer(reg, key));
    VisitGraph(Graph, Writer(reg, key));
}

void TCSDefaults::StoreProfile(const QString& key) const
{
    // Only the entries under "\ProfileSettings" are written; the stored line and graph defaults
    // stay as they are.
    TReg reg;
    VisitProfile(Profile, Writer(reg, key));
}

} // namespace zr::crosssection
