#pragma once

#include "crosssection/core/line_data.h"
#include "crosssection/core/path_sampling.h"

namespace zr::crosssection {

enum class TMarker { A, B };

/// The title of a chart axis, and the change from the base unit of its first line to its own.
struct TProfileAxis {
    bool InUse = false;
    QString Name;
    TUnitChange Display;
};

/// What a profile window shows: its lines, the path that they follow, their axes and the two markers.
class TProfile {
public:
    /// Without lines and data.
    TProfile() = default;
    /// The lines' tables go into `dataSet`. Their sources are matrices, or else tables.
    TProfile(IH<IZRDataSet> dataSet, bool isMatrix) : FDataSet(std::move(dataSet)), FIsMatrix(isMatrix) {}

    bool IsMatrix() const { return FIsMatrix; }
    IZRDataSet* DataSet() const { return FDataSet; }

    std::span<TCSLineData> Lines() { return FLines; }
    std::span<const TCSLineData> Lines() const { return FLines; }
    int GetLineCount() const { return static_cast<int>(FLines.size()); }
    TCSLineData& GetLine(int index) { return FLines.at(index); }
    const TCSLineData& GetLine(int index) const { return FLines.at(index); }

    int CurrentIndex() const { return FCurrentLine; }
    void SetCurrentIndex(int index) { FCurrentLine = index; }
    /// Null without lines.
    TCSLineData* GetCurrentLine() { return FCurrentLine < GetLineCount() ? &FLines[FCurrentLine] : nullptr; }
    const TCSLineData* GetCurrentLine() const { return const_cast<TProfile*>(this)->GetCurrentLine(); }

    // The curves follow these four at the next `RebuildProfiles`.
    TCSLineData& AddLine(IZRDataField* source, const TCSLineSettings& settings);
    /// The first line becomes the current one.
    void DeleteLine(int index);
    void ReplaceLineSource(TCSLineData& line, IZRDataField* source);
    void SetPath(TPath path) { FPath = std::move(path); }

    /// Refills and processes all lines, chooses the display units and puts the markers at the ends.
    void RebuildProfiles();
    /// The same for one line, in the present units. Without `recomputeTilt` it keeps its midline.
    void ApplyLineProcessing(TCSLineData& line, bool recomputeTilt);

    const TPath& Path() const { return FPath; }
    /// The distances of the path's inner nodes, in display units.
    std::vector<double> InnerNodeDistances() const;
    /// The place in the matrix of the first sample at or beyond a distance; nothing at the path's ends.
    std::optional<TDPoint> PointOnPath(double distance) const;

    const TProfileAxis& Axis(int index) const { return FAxes.at(index); }

    /// In display units.
    double Marker(TMarker marker) const { return marker == TMarker::A ? FMarkerA : FMarkerB; }
    void SetMarker(TMarker marker, double distance) { (marker == TMarker::A ? FMarkerA : FMarkerB) = distance; }
    TRange MarkedRange() const { return {std::min(FMarkerA, FMarkerB), std::max(FMarkerA, FMarkerB)}; }
    TMarker ActiveMarker() const { return FActiveMarker; }
    void SetActiveMarker(TMarker marker) { FActiveMarker = marker; }

    /// Puts a marker that lies outside `visible` at its end of it, and drops the labels outside it.
    void ConfineTo(TRange visible);
    /// Of the samples from the left marker up to, but without, the right one.
    void CalcMarkerStats();
    void ClearLabels();

private:
    void BindSource(TCSLineData& line, bool useDefaultAxes) const;
    QString TableType(const IZRDataField& source) const;
    QString TableName(const IZRDataField& source) const;
    TCurve ReadSource(const TCSLineData& line);
    void PrepareDistanceAxis(std::span<const TCurve> curves);
    void PrepareValueAxis(int index, std::span<const TCurve> curves);

    IH<IZRDataSet> FDataSet;
    bool FIsMatrix = false;
    TCSLines FLines;
    int FCurrentLine = 0;

    TPath FPath;
    /// The first line as it was sampled.
    TPathSamples FSamples;

    std::array<TProfileAxis, AxisCount> FAxes;
    double FMarkerA = 0;
    double FMarkerB = 0;
    TMarker FActiveMarker = TMarker::A;
};

} // namespace zr::crosssection
