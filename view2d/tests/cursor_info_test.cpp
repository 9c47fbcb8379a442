#include "tests/support/fixtures.h"
#include "tests/support/printers.h"
#include "view2d/core/cursor_info.h"

#include <gtest/gtest.h>

namespace zr::view2d {
namespace {

struct TReadoutCase {
    test::TMatrixFixture Matrix;
    float XStart = 0;
};

TEST(CursorInfo, WidestReadoutsHoldTheLongestOfAnySample)
{
    const auto centred = [](int x, int y) { return 500.0 - (x - 32) * (x - 32) - (y - 32) * (y - 32); };
    const TReadoutCase cases[] = {
        // Inside, X and Y read up to "960.000 nm", wider than at the corners; Z falls through zero to -1.5 µm.
        {{.Nx = 64, .Ny = 64, .Height = centred, .Step = 40}},
        // X starts below zero, so that its widest text has a sign; Z is stored in µm and read in nm.
        {{.Nx = 50, .Ny = 7, .Height = [](int x, int) { return 0.0004 * x; }, .Step = 0.3F, .Unit = "um"}, -7.4F},
        // A unit without prefixes keeps every digit.
        {{.Nx = 12, .Ny = 3, .Height = [](int x, int y) { return -1234.5 * x + y; }, .Unit = "%"}},
    };
    for (const TReadoutCase& readoutCase : cases) {
        const IH<IZRDataField> field = test::MakeMatrix(readoutCase.Matrix);
        TSPMMatrixMinInfo info = TPZRMatrixData(field)->GetSPMMatrixMinInfo();
        info.X.StartPoint = readoutCase.XStart;
        TPZRMatrixData(field)->SetSPMMatrixMinInfo(info);
        const TShownMatrix image(field, TPZRMatrixData(field)->GetRange().value_or(TRange{}));

        TCursorInfo longest;
        const auto keepLonger = [](QString& kept, const QString& text) {
            if (text.size() > kept.size())
                kept = text;
        };
        for (int y = 0; y < image.Ny(); ++y) {
            for (int x = 0; x < image.Nx(); ++x) {
                const TCursorInfo sample = DescribeSample(image, {x, y}, image.Ny() - 1 - y);
                keepLonger(longest.MatrixPosition, sample.MatrixPosition);
                keepLonger(longest.FieldPosition, sample.FieldPosition);
                keepLonger(longest.Value, sample.Value);
            }
        }
        // Between the samples a value may round up to one digit more at the edge of a prefix ("-100.000fm").
        const TCursorInfo widest =
            WidestReadouts(ReadoutRanges(image), [](const QString& text) { return text.size(); });
        const auto expectFits = [](const QString& reserved, const QString& shown) {
            EXPECT_GE(reserved.size(), shown.size()) << reserved << " against " << shown;
            EXPECT_LE(reserved.size(), shown.size() + 1) << reserved << " against " << shown;
        };
        expectFits(widest.MatrixPosition, longest.MatrixPosition);
        expectFits(widest.FieldPosition, longest.FieldPosition);
        expectFits(widest.Value, longest.Value);
    }
}

} // namespace
} // namespace zr::view2d
