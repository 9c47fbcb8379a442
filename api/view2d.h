#pragma once

#include "api/delegate.h"
#include "api/types.h"

#include <QRect>
#include <QString>

class QPainter;

namespace zr {

class IZRDataField;
class IZRDataSet;

enum class TSelectionType : std::uint8_t {
    None,
    Point,
    Line,
    Curve,
    /// Two opposite corners, in the order in which they were drawn.
    Rect,
    /// The row of node 0.
    LineX,
    /// The column of node 0.
    LineY,
    /// For these four, the one node is the seed.
    IslandHi,
    IslandLo,
    IsolineHi,
    IsolineLo,
};

inline constexpr int SelectionTypeCount = 11;

enum class TSelChangeState {
    Dragging,
    Final,
    /// The nodes are null, and the receiver must drop its `IView2D`.
    ViewDestroyed,
};

using TSelChangeEvent = TDelegate<TSelectionType, const TSelPoints*, TSelChangeState>;
/// Gets the painter of the view's image and the pixels that the samples cover.
using TSelPaintEvent = TDelegate<QPainter&, const QRect&>;

/// A 2D view's selection: the `IZRClass` named `ObjectName` in its field's object list, cast.
/// It is valid until the view's window closes.
class IView2D {
public:
    static constexpr char ObjectName[] = "TFView2D";

    /// Copies the nodes into `nodes` where given; a closed curve repeats its first node at the end.
    virtual TSelectionType GetSelection(TSelPoints* nodes = nullptr) = 0;
    /// Without `nodes` only the kind changes.
    virtual void SetSelection(TSelectionType type, const TSelPoints* nodes) = 0;
    /// There is one change handler for each kind: a second replaces the first, an empty one clears it.
    virtual TSelChangeEvent GetChangeHandler(TSelectionType type) const = 0;
    virtual void SetChangeHandler(TSelectionType type, TSelChangeEvent handler) = 0;
    /// From matrix index coordinates to the pixel in the view's image.
    virtual TPoint DataToPixel(double x, double y) const = 0;
    /// Adds or removes a handler that paints over the image while `type` is the current kind.
    /// Answers whether it was absent, or present, before.
    virtual bool PaintHandler(TSelectionType type, bool add, TSelPaintEvent handler) = 0;
    virtual void RedrawIfType(TSelectionType type) = 0;
    /// Whether the view's Y axis numbers the rows from the top, as they are stored ("Left-top axis"), rather than
    /// upward from the last row. Rows and Y values that a user reads follow it.
    virtual bool RowsFromTop() const = 0;

protected:
    ~IView2D() = default;
};

class IView2DServiceObject {
public:
    static constexpr char ServiceName[] = "TView2DServiceObject";

    /// Opens a new view of a matrix field.
    virtual bool CreateView(IZRDataField* field) = 0;
    virtual bool CreateView(IZRDataSet* dataSet, const QString& type, const QString& name) = 0;
    /// Whether opening a data set opens a view of it.
    virtual void SetAutoOpen(bool autoOpen) = 0;
    virtual bool GetAutoOpen() const = 0;
    /// Brings a matrix field's view to the front, or opens one.
    virtual bool ShowView(IZRDataField* field) = 0;
    /// Whether a view opened now counts its rows from the top ("Left-top axis" in the settings for new views).
    virtual bool NewViewsCountRowsFromTop() const = 0;

protected:
    ~IView2DServiceObject() = default;
};

} // namespace zr
