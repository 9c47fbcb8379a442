/*
 * Gives the view tests their host and a short vocabulary for working the 2D view: open a matrix,
 * press buttons by name, and use the mouse at sample coordinates. Window, view and image are
 * looked up anew at each call, so opening or activating another window redirects the helpers that
 * follow, while a reference kept from before stays with its own window.
 */
#pragma once

#include "api/view2d.h"
#include "platform/widgets/matrix_image.h"
#include "tests/support/test_bed.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include <gmock/gmock.h>

namespace zr::view2d {

/// The host with the 2D view and the palettes. The helpers work on the active window.
class TViewFixture : public testing::Test, protected test::TTestBed {
protected:
    TViewFixture() : TTestBed({"zrv2d", "zrplt"}) {}

    IView2DServiceObject& Views() { return Service<IView2DServiceObject>(); }
    // Throws std::bad_cast if the active form is not a 2D view.
    IView2D& View() { return dynamic_cast<IView2D&>(*Host().ActiveForm()); }
    // Searched within the active window, since each view has an image of this name.
    TGQMatrixImage& Image() { return Find<TGQMatrixImage>("GQMatrixImage", &ActiveWindow()); }

    /// By default large enough to open at one pixel a sample.
    IZRDataField* Open(const test::TMatrixFixture& fixture = {300, 200})
    {
        IZRDataField* field = AddMatrix(fixture);
        Views().ShowView(field);
        // Lets the window take its final size, without which pixel positions would not hold.
        test::Settle();
        return field;
    }

    void Press(const QString& button) { Find<QAbstractButton>(button).click(); }
    // Gives a position in the image widget, not on the screen.
    QPoint At(TDPoint point) { return Image().DataToPixel(point); }
    void ClickAt(TDPoint point, Qt::KeyboardModifiers keys = {}) { test::Click(Image(), At(point), keys); }
    void DragTo(TDPoint from, TDPoint to) { test::Drag(Image(), At(from), At(to)); }
    TColor ColorAt(TDPoint point) { return Image().PixelColor(At(point)); }
    std::string Report() { return Find<QPlainTextEdit>("Memo").toPlainText().toStdString(); }

    void Select(TSelectionType kind, const TSelPoints& nodes) { View().SetSelection(kind, &nodes); }
    TSelPoints Nodes()
    {
        TSelPoints nodes;
        View().GetSelection(&nodes);
        return nodes;
    }
};

} // namespace zr::view2d
