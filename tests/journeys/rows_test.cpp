/*
 * Drives the 2D view with the mouse and checks that the status labels, the node tables and the
 * reports all give a sample the same row number, whether the Y axis counts from the bottom or from
 * the top. The fixture opens one view on a known matrix, and its helpers translate samples to
 * pixels and read the grids. A second test follows the numbering into the profile and into the
 * names and titles of flattened fields. The axis button is a toggle whose state lasts, so the
 * order of the presses matters in both tests.
 */
#include "platform/widgets/matrix_image.h"
#include "tests/journeys/journey.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace zr::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The 2D view, the profile and flatten, on 40 by 30 samples 1 nm apart.
class Rows : public testing::Test, protected TJourney {
protected:
    Rows() : TJourney({"zrv2d", "zrplt", "zrcs", "zrfltn", "zrprot"})
    {
        // With fewer than 100 rows no two samples share a height: 7;18 is 718 and nothing else is.
        Field = AddMatrix({.Nx = 40, .Ny = 30, .Height = [](int x, int y) { return 100.0 * x + y; }});
        Service<IView2DServiceObject>().ShowView(Field);
        Settle();
        // Kept because later commands activate other windows, and the tests come back to this one.
        View = &ActiveWindow();
    }

    // The search is limited to the first view, so an image in a window opened later is not picked
    // up.
    TGQMatrixImage& Image() { return Find<TGQMatrixImage>("GQMatrixImage", View); }
    /// The middle of the pixels that show the sample.
    QPoint At(TPoint sample) { return Image().CellsToPixels({sample.X, sample.Y, sample.X, sample.Y}).center(); }
    void Press(const QString& button) { Find<QAbstractButton>(button).click(); }
    QTableWidget& Grid(const QString& page) { return Find<QTableWidget>("SGNodes", &Find<QWidget>(page)); }
    // Reads columns 1 to 4: the sample's two numbers, then its two positions. The row must exist,
    // as an absent cell has no item to read.
    QStringList GridRow(const QString& page, int row)
    {
        QStringList cells;
        for (int column = 1; column < 5; ++column)
            cells << Grid(page).item(row, column)->text();
        return cells;
    }

    IZRDataField* Field;
    TForm* View;
};

TEST_F(Rows, EveryPlaceReadsASampleAsTheYAxisShowsIt)
{
    // Matrix row 0 is drawn at the top; the Y axis counts upward from the last row unless it runs from the top.
    const struct {
        // Counted from the top, as the matrix stores it. The upward row is 29 less this one: 18
        // gives 11.
        TPoint Sample;
        int UpwardRow;
    } cases[] = {{{0, 29}, 0}, {{39, 29}, 0}, {{0, 0}, 29}, {{39, 0}, 29}, {{7, 18}, 11}};
    // The unchecked state has to come first, since the press below only flips the button and
    // nothing flips it back.
    for (const bool fromTop : {false, true}) {
        if (fromTop)
            Press("chkLeftTopAxis");
        for (const int zoom : {100, 800}) {
            Activate(*View);
            Trigger(QString("View/Zoom/%1%").arg(zoom));
            Settle();
            for (const auto& [sample, upwardRow] : cases) {
                const int row = fromTop ? sample.Y : upwardRow;
                const QString where = QString("sample %1;%2 at %3 %").arg(sample.X).arg(sample.Y).arg(zoom);
                const TSelPoints none;
                // Passing no nodes empties the selection, so the click below makes node 1 again
                // and its row is the first in every table.
                dynamic_cast<IView2D&>(*Field->Objects().Find(IView2D::ObjectName))
                    .SetSelection(TSelectionType::Point, &none);
                // The labels follow the pointer, so they are checked before the click selects
                // anything.
                MouseMove(Image(), At(sample));
                EXPECT_EQ(Find<QLabel>("LBMatrixCurPos").text(), QString("%1 x %2").arg(sample.X).arg(row)) << where;
                EXPECT_EQ(Find<QLabel>("LBFieldCurPos").text(), QString("%1.000 nm x %2.000 nm").arg(sample.X).arg(row))
                    << where;
                Click(Image(), At(sample));
                Settle();

                // Sample 7;18 counted upward gives 7, 11, 7.000 and 11.000. Numbers and positions
                // agree because the step is 1 nm, and the padding keeps 1 from matching the start
                // of 11.
                const std::string tableRow =
                    QString::asprintf("1  %-3d %-3d %-7.3f %-7.3f", sample.X, row, 1.0 * sample.X, 1.0 * row)
                        .toStdString();
                EXPECT_THAT(Find<QPlainTextEdit>("Memo", &Find<QWidget>("FAdditionalData")).toPlainText().toStdString(),
                            HasSubstr(tableRow))
                    << where;
                EXPECT_THAT(ReportOf(*View).join('\n').toStdString(), HasSubstr(tableRow)) << where;
                EXPECT_EQ(GridRow("F2DSettings", 0),
                          (QStringList{QString::number(sample.X), QString::number(row),
                                       QString::asprintf("%d.000", sample.X), QString::asprintf("%d.000", row)}))
                    << where;
            }
        }
    }
}

TEST_F(Rows, ProfileAndFlattenNameTheRowsOfTheYAxis)
{
    Trigger("View/Zoom/800%");
    Settle();
    Press("SelectLineBtn");
    // From the bottom left to the top right, so the upward count runs 0 to 29 and the count from
    // the top 29 to 0.
    Drag(Image(), At({0, 29}), At({39, 0}));
    Settle();
    Trigger("View/Profile");
    Host().ViewPropertyFrames()->Show("CrossSection");
    Settle();
    TForm& profile = ActiveWindow();
    EXPECT_EQ(GridRow("FCSProperties", 0), (QStringList{"0", "0", "0.000", "0.000"}));
    EXPECT_EQ(GridRow("FCSProperties", 1), (QStringList{"39", "29", "39.000", "29.000"}));
    EXPECT_THAT(ReportOf(profile), Contains("Selection nodes: [0;0] - [39;29]"));
    // Renumbering the rows leaves the path where it is, and so its labels.
    Find<QAction>("AAddLabel", &profile).trigger();
    // Exactly one report line may describe label 0; both a lost and a doubled label fail.
    const auto labelled = [&] { return ReportOf(profile).filter(QRegularExpression("^0: x=")).size() == 1; };
    ASSERT_TRUE(labelled());
    Press("chkLeftTopAxis");
    EXPECT_EQ(GridRow("FCSProperties", 0), (QStringList{"0", "29", "0.000", "29.000"}));
    EXPECT_THAT(ReportOf(profile), Contains("Selection nodes: [0;29] - [39;0]"));
    EXPECT_TRUE(labelled());
    // Also puts the axis back to counting upward for the repairs below.
    Press("chkLeftTopAxis");
    EXPECT_TRUE(labelled());

    const struct {
        const char* Button;
        TPoint From;
        TPoint To;
        const char* Name;
        const char* Description;
    } repairs[] = {
        {"SelectLineXBtn",
         {7, 18},
         {7, 18},
         "Flatten X-line 18",
         "Flatten X-line 18, row 18 from the top, 11 from the bottom"},
        {"SelectRectBtn",
         {39, 18},
         {7, 0},
         "Flatten rect [7;0;39;18]",
         "Flatten rect [7;0;39;18], samples [7;0;39;18] from the top, [7;29;39;11] from the bottom"},
    };
    // The names are kept for stored records, which keep the matrix rows; the title gives the rows both ways.
    for (const auto& [button, from, to, name, description] : repairs) {
        // The previous repair left its result's window active, while the next selection must be
        // drawn on the source.
        Activate(*View);
        Press(button);
        // The rectangle is dragged from its bottom right corner, yet the name must list the top
        // left one first. Its rows 0 and 18 are 29 and 11 from the bottom.
        Drag(Image(), At(from), At(to));
        Settle();
        Trigger("Process/Flatten/Flatten");
        EXPECT_EQ(Host().ActiveDataField()->GetName(), name);
        EXPECT_EQ(ActiveWindow().windowTitle(),
                  QString("%1 <%2>").arg(Host().ActiveDataField()->GetDisplayName(TNameScope::Program), description));
    }
}

} // namespace
} // namespace zr::test
