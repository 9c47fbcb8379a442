#pragma once

#include "analysis/compare/core/point_pairs.h"
#include "framework/view_form.h"

namespace zr {
class TGQAxisImage;
}

namespace zr::compare {

/// The scatter diagram of two images, as they were when the window was opened.
class TFCoan final : public TViewForm {
public:
    /// Asks for the second image, and throws `TCancelled` when the user declines.
    explicit TFCoan(IZRClass* owner);

    QImage DrawPictureAt(double ratio) override;

private:
    QStringList ReportLines() override;
    void FormDestroy() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void BindSourceView();
    void BuildPointPairs(bool absolute, bool directionX);
    void IMDrawBuffer(QPainter& painter) const;

    IH<IZRDataField> FFirst;
    IH<IZRDataField> FSecond;
    TComparison FComparison;
    TPointPairs FPairs;
    TGQAxisImage* IM;
    QMenu* PopupMenu;
};

} // namespace zr::compare
