#pragma once

#include "analysis/histogram/core/analysis.h"
#include "platform/widgets/axis_image.h"

// The panes of a histogram window. Each draws from the window's analysis, and `Refresh` makes it follow a change.

namespace zr::histogram {

/// The height bars, the bearing-ratio curve and the two markers.
class THeightPane final : public TGQAxisImage {
public:
    explicit THeightPane(const TAnalysis& analysis);

    void Refresh();

private:
    void DrawGraph(QPainter& painter, const QRect& plot) override;

    const TAnalysis& FAnalysis;
};

class TTiltPane final : public TGQAxisImage {
public:
    explicit TTiltPane(const TAnalysis& analysis);

    void Refresh();

private:
    void DrawGraph(QPainter& painter, const QRect& plot) override;

    const TAnalysis& FAnalysis;
};

/// The orientations as a polar diagram: counter-clockwise from the right.
class TRosePane final : public TGQBufferedImage {
public:
    explicit TRosePane(const TAnalysis& analysis);

    void Refresh();

private:
    void IMODDrawBuffer(QPainter& painter) const;

    const TAnalysis& FAnalysis;
};

/// Groups of lines in a fixed-pitch font. It asks for the room that they need.
class TInfoPane final : public TGQBufferedImage {
public:
    TInfoPane();

    void Refresh(std::vector<QStringList> groups, TColor background);
    QSize sizeHint() const override { return minimumSize(); }

private:
    void DrawTextLines(QPainter& painter) const;

    std::vector<QStringList> FGroups;
};

} // namespace zr::histogram
