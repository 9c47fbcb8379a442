/*
 * Checks the cut and the mirrors on small tables, then the whole analysis through its dialogs. The
 * fixture builds a force curve from a known modulus, saves it, and drives loading, probe entry and
 * range selection, so that its tests start with the results computed. The handler for a dialog is
 * registered before the click that opens it, since a modal dialog blocks the code after that
 * click.
 */
#include "analysis/indentation/core/hertz.h"
#include "tests/support/test_bed.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zr::indentation {
namespace {

using namespace test;
using TValues = std::vector<double>;

TEST(Series, TheCutKeepsEveryRowBetweenTheBoundsWhicheverWayZRuns)
{
    // The bounds come in reverse order and are inclusive: the rows at 2 and 4 stay.
    for (const TValues& z : {TValues{1, 2, 3, 4, 5}, TValues{5, 4, 3, 2, 1}}) {
        const TSeriesEntry series{MakeTable("Curve", {{"Z", "nm", z}, {"D", "nm", {10, 20, 30, 40, 50}}})};
        series.Cut(4, 2);
        EXPECT_EQ(series.Points(), (std::vector<TDPoint>{{z[1], 20}, {3, 30}, {z[3], 40}}));
    }
}

TEST(Series, MirrorsTheDeflectionsOnly)
{
    const TSeriesEntry series{MakeTable("Curve", {{"Z", "nm", {1, 2, 3}}, {"D", "nm", {10, 11, 20}}})};
    series.MirrorX();
    EXPECT_EQ(series.Points(), (std::vector<TDPoint>{{1, 20}, {2, 11}, {3, 10}}));
    series.MirrorY();
    EXPECT_EQ(series.Points(), (std::vector<TDPoint>{{1, 10}, {2, 19}, {3, 20}}));
}

struct Indentation : testing::Test, TTestBed {
    static constexpr double Modulus = 0.2;
    static constexpr double Spring = 3;
    static constexpr double Radius = 25;

    /// Takes a curve of that modulus, stored with Z in µm, through the three dialogs.
    Indentation() : TTestBed({"zrindan"})
    {
        TValues z;
        TValues deflection;
        for (int depth = 0; depth <= 40; ++depth) {
            // The Hertz formula solved for the load, with 0.45 for PoissonRatio. At depth 4 the
            // load is about 13.4 nN, the deflection 4.46 nm and Z 8.46 nm, stored as 0.00846 µm.
            const double load = 4. / 3 * Modulus / (1 - 0.45 * 0.45) * std::sqrt(Radius) * std::pow(depth, 1.5);
            deflection.push_back(load / Spring);
            // The piezo travels the indentation and the deflection together, so the depth is Z
            // less the deflection.
            z.push_back((depth + deflection.back()) / 1000);
        }
        IZRDataSet* stored = AddTable("Curve", {{"Z", "µm", z}, {"Deflection", "nm", deflection}})->GetDataSet();
        EXPECT_TRUE(Host().SaveDataSet(stored, Path("curve.vrx")));

        ExpectDialog([this](QDialog& series) {
            ExpectFile(Path("curve.vrx"));
            ExpectDialog([](QDialog& fields) { fields.accept(); });
            Click(Find<QPushButton>("btnLoadData", &series));
            Type(Find<QLineEdit>("edSpringConst", &series), QString::number(Spring));
            Type(Find<QLineEdit>("edIndentorR", &series), QString::number(Radius));
            // The markers stay at the ends of the range, so OK cuts nothing and all 41 rows reach
            // the result.
            ExpectDialog([this](QDialog& range) {
                Type(Find<QLineEdit>("edtMaterial", &range), "Rubber");
                Click(Find<QPushButton>("btnOK", &range));
            });
            Click(Find<QPushButton>("btnFinish", &series));
        });
        Trigger("Functions/Elastic modulus from FvsD");
    }

    void SaveToText()
    {
        WithPopup(ActiveWindow(), {50, 50}, [this](QMenu& menu) { MenuItem("Save to text file", &menu).trigger(); });
    }
};

TEST_F(Indentation, GivesTheModulusBack)
{
    TValues moduli;
    Host().DataSets()->ForEach([&](IZRDataSet* dataSet) {
        if (dataSet->GetName().startsWith("Indantion analysis"))
            moduli = TPTableData(dataSet->ListFields().at(0)).ReadColumn(ModulusColumn);
    });

    // Depths 0 to 40 give 41 rows; the first has no contact and therefore the modulus 0.
    ASSERT_EQ(moduli.size(), 41U);
    EXPECT_EQ(moduli.front(), 0);
    for (const double modulus : std::span(moduli).subspan(1))
        EXPECT_NEAR(modulus, Modulus, 1e-5);
}

TEST_F(Indentation, ExportsTheTableWithItsProbeOrSaysWhyNot)
{
    ExpectFile(Path("result.txt"));
    SaveToText();
    const QString text = ReadText(Path("result.txt"));
    EXPECT_GT(text.count('\n'), 41);
    EXPECT_TRUE(text.endsWith("Information for Rubber:\nSpring constant of cantilever, N/m: 3\n"
                              "Indentor curvature radius, nm: 25"))
        << text;

    // This save has to fail, with a message that names the file.
    ExpectFile(UnwritablePath("result.txt"));
    ExpectMessage("result.txt");
    SaveToText();
}

} // namespace
} // namespace zr::indentation
