#pragma once

#include "api/types.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace zr {

/// A slider with a caption and ticks. Upright, it has its maximum at the top.
///
/// The user moves it to whole numbers: by dragging the thumb, by a click beside it (one page), by the keys
/// and, while it has the focus, by the wheel. The setters take any real.
///
/// | cause                             | Change      | Changing | Changed |
/// |-----------------------------------|-------------|----------|---------|
/// | each step of a drag               | yes         | yes      |         |
/// | the end of a drag                 |             |          | yes     |
/// | page click, key, wheel            | yes         | yes      | yes     |
/// | `SetPosition`                     | yes         |          | yes     |
/// | `SetInternalPosition`, `SetRange` | if it moved |          |         |
class TGQSlider : public QWidget {
    Q_OBJECT

public:
    /// At 0 in 0 to 100, without ticks.
    explicit TGQSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    /// Gets the band, which reaches from the minimum's pixel to the maximum's and is as broad as a thumb.
    using TBandHook = std::function<void(QPainter&, const QRect& band)>;
    TBandHook OnDrawBandBack;      ///< over the groove, under the ticks
    TBandHook OnBeforeDrawSliders; ///< just under the thumbs

    /// Stands above a level slider, and turned to the left of an upright one.
    void SetCaption(const QString& caption);
    QString Caption() const { return FCaption; }

    /// A maximum below the minimum counts as the minimum. A position that was set beyond the range shows as
    /// the range's end, and comes back when a later range admits it.
    void SetRange(double minimum, double maximum);
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }

    /// The distance between ticks; 0 for none.
    void SetTickFrequency(double frequency);
    /// By default a tenth of the range.
    void SetPageSize(double size) { FPageSize = size; }

    double Position() const { return ThumbPosition(0); }
    int PositionInt() const;
    void SetPosition(double position) { MoveThumb(0, position, TCause::Setter); }
    void SetInternalPosition(double position) { MoveThumb(0, position, TCause::Internal); }

    /// The point of the band's middle line at which a thumb with that position stands.
    QPoint PositionToPixel(double position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Change();
    void Changing();
    void Changed();

protected:
    enum class TCause { Internal, Setter, User };
    enum class TNotice { Change, Changing, Changed };

    struct TThumb {
        double Position = 0;
        TColor Color = clWhite;
    };

    void SetThumbs(std::vector<TThumb> thumbs);
    double ThumbPosition(int index) const;
    void MoveThumb(int index, double position, TCause cause);
    virtual void Notify(TNotice notice, int index);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct TDrag {
        double StartPosition = 0;
        QPoint StartPixel;
        bool Moved = false;
    };

    bool IsUpright() const { return FOrientation == Qt::Vertical; }
    int ThumbCount() const { return static_cast<int>(FThumbs.size()); }
    int CaptionHeight() const;
    QRect Band() const;
    /// Pixels from `from` to `to` in the direction of the maximum.
    int Advance(QPoint from, QPoint to) const;
    double PageSize() const;
    bool MoveByUser(double position);
    void StepByUser(double distance);

    void PaintCaption(QPainter& painter) const;
    void PaintGroove(QPainter& painter) const;
    void PaintTicks(QPainter& painter) const;
    void PaintThumb(QPainter& painter, int index) const;

    Qt::Orientation FOrientation;
    QString FCaption;
    double FMinimum = 0;
    double FMaximum = 100;
    double FTickFrequency = 0;
    double FPageSize = 0;
    std::vector<TThumb> FThumbs;
    int FCurrent = 0; ///< the thumb that the mouse and the keys move
    std::optional<TDrag> FDrag;
    int FWheelAngle = 0; ///< what fine wheels have turned short of a notch
};

/// A slider with several coloured thumbs, its items, which may pass each other. `Position` and the signals
/// of `TGQSlider` stand for item 0; the signals here come, by the same rules, for every item.
class TGQMultiSlider : public TGQSlider {
    Q_OBJECT

public:
    struct TItem {
        TColor Color;
        double Position = 0;
    };

    /// There is at least one item.
    TGQMultiSlider(Qt::Orientation orientation, const std::vector<TItem>& items, QWidget* parent = nullptr);

    double ItemPosition(int index) const { return ThumbPosition(index); }
    void SetItemPosition(int index, double position) { MoveThumb(index, position, TCause::Setter); }
    void SetItemInternalPosition(int index, double position) { MoveThumb(index, position, TCause::Internal); }

signals:
    void SliderChange(int index);
    void SliderChanging(int index);
    void SliderChanged(int index);

protected:
    void Notify(TNotice notice, int index) override;
};

} // namespace zr
