#pragma once

#include "palette/ui/palette.h"

#include <QWidget>

#include <optional>

namespace zr {
class TGQBufferedImage;
class TGQImage;
class TGQPaletteBar;
} // namespace zr

namespace zr::palette {

struct TPalettePreferences;

/// The picture of a palette, edited with the mouse: a strip of marker handles, the field's histogram
/// under the curves of red, green and blue, and the colour bar. All three share one height scale.
class TMarkerEditor final : public QWidget {
    Q_OBJECT

public:
    explicit TMarkerEditor(const TPalettePreferences& preferences);

    /// Null shows nothing. Also reads the field's histogram and axis anew.
    void SetField(IZRDataField* field);
    TPalette* Palette() const;

    /// Its index may name no marker.
    std::optional<TPaletteMarker> ActiveMarker() const;
    /// These announce the change to the views.
    void SetActiveMarker(TPaletteMarker marker);
    void AddMarkerAt(TColor color, double z);
    void AddMarkerBesideActive();
    void DeleteActiveMarker() { DeleteMarkerAt(FActiveMarker); }

    void RedrawImage();

signals:
    /// The markers changed, or another one became the active one.
    void Changed();
    /// The user wants to choose the active marker's colour.
    void ColorWanted();

private:
    enum class TDrag { None, Marker, Curve };

    QRect ImageRect() const;
    double RowOf(double z) const;
    double HeightAt(int row) const;
    double ColumnOf(int colorByte) const;
    /// The marker drawn within `reach` rows, or -1.
    int HitTestMarker(int row, int reach) const;

    void IMPaletteDrawBuffer(QPainter& painter) const;
    const THistogram& Histogram() const;
    void IMMarkersPaint(QPainter& painter) const;
    std::optional<int> CurveAt(QPoint pixel) const;
    void IMPaletteMouseDown(const QMouseEvent* event);
    void IMPaletteMouseMove(const QMouseEvent* event);
    void IMMarkersMouseDown(const QMouseEvent* event);
    void IMMarkersMouseMove(const QMouseEvent* event);
    void IMMarkersMouseUp(const QMouseEvent* event);
    void IMMarkersDblClick(const QMouseEvent* event);
    void EndDrag();
    void DeleteMarkerAt(int index);
    void Notify(int event);

    const TPalettePreferences& FPreferences;
    TGQImage* IMMarkers;
    TGQBufferedImage* IMPalette;
    TGQPaletteBar* GQPaletteBar;

    IH<IZRDataField> FField;
    /// Counted when the palette is first drawn, so that a page out of sight counts nothing.
    mutable std::optional<THistogram> FHistogram;
    int FActiveMarker = 0;
    TDrag FDrag = TDrag::None;
    /// 0 red, 1 green, 2 blue.
    int FDragComponent = 0;
    bool FIgnoreNextDown = false;
};

int ComponentOf(TColor color, int component);
TColor WithComponent(TColor color, int component, int value);

} // namespace zr::palette
