/*
 * Presses the flatten buttons on one matrix with a single spoilt sample and checks the result's
 * name, description, heights and protocol record. Each case selects in the source again, so it
 * starts from the unrepaired data and not from the previous result.
 */
#include "api/protocol.h"
#include "tests/support/view_selection.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace zr::test {
namespace {

TEST(FlattenCommands, RepairWhatIsSelectedAndRecordIt)
{
    using enum TSelectionType;
    const auto plane = [](int x, int y) { return x + 2.0 * y; };
    // The corners come unordered and with fractions: 8.5;6 and 2;1.9 must give columns 2 to 8 and
    // rows 1 to 6.
    const TSelPoints corners{{8.5, 6}, {2, 1.9}};
    const struct {
        const char* Button;
        TSelectionType Type;
        TSelPoints Nodes;
        const char* Title;
        /// The rows counted both ways, as the view's Y axis may count them.
        const char* Description;
        // The record keeps the rectangle ordered but unclamped, as in -3;2;7;40, while the
        // description gives the samples reached, 0;2;7;31.
        const char* Record;
    } cases[] = {
        {"FlattenBtn",
         LineX,
         {{0, 3.7}},
         "Flatten X-line 3",
         "Flatten X-line 3, row 3 from the top, 28 from the bottom",
         "zrflatten~DataField=Topography DirX=1 pos=3"},
        {"FlattenBtn",
         LineY,
         {{5.2, 0}},
         "Flatten Y-line 5",
         "Flatten Y-line 5",
         "zrflatten~DataField=Topography DirX=0 pos=5"},
        {"FlattenBtn", Rect, corners, "Flatten rect [2;1;8;6]",
         "Flatten rect [2;1;8;6], samples [2;1;8;6] from the top, [2;30;8;25] from the bottom",
         "zrflatten~DataField=Topography Rect=2;1;8;6"},
        {"FlattenAreaYdirBtn", Rect, corners, "Flatten rect [2;1;8;6] on Y-direction",
         "Flatten rect [2;1;8;6] on Y-direction, samples [2;1;8;6] from the top, [2;30;8;25] from the bottom",
         "zrflattenareaydir~DataField=Topography Rect=2;1;8;6"},
        {"FlattenAreaXdirBtn",
         Rect,
         {{-3, 40}, {7, 2}},
         "Flatten rect [-3;2;7;40] on X-direction",
         "Flatten rect [-3;2;7;40] on X-direction, samples [0;2;7;31] from the top, [0;29;7;0] from the bottom",
         "zrflattenareaxdir~DataField=Topography Rect=-3;2;7;40"},
    };

    TTestBed bed({"zrfltn", "zrprot", "zrv2d"});
    // The spoilt sample at 5;3 should be 5 + 2 * 3 = 11. It lies inside each selection, and linear
    // interpolation or a mean of neighbours restores a plane.
    IZRDataField* source = bed.AddMatrix({.Height = [&](int x, int y) { return x == 5 && y == 3 ? 99 : plane(x, y); }});
    for (const auto& [button, type, nodes, title, description, record] : cases) {
        SelectInView(bed, source, type, nodes);
        // An area button needs a rectangle; a selected line leaves this one off.
        EXPECT_EQ(bed.Find<QToolButton>("FlattenAreaXdirBtn").isEnabled(), type == Rect);
        Click(bed.Find<QToolButton>(button));

        EXPECT_EQ(bed.Host().ActiveDataField()->GetName(), title);
        EXPECT_EQ(bed.Host().ActiveDataField()->GetDescription(), description);
        ExpectHeights(bed.Host().ActiveDataField(), plane, 1e-5);
        EXPECT_EQ(bed.Service<IProtocol>().GetProtocol(source->GetDataSet()).value().last(), record);
        EXPECT_FALSE(bed.Find<QToolButton>("FlattenBtn").isEnabled());
    }
}

} // namespace
} // namespace zr::test
