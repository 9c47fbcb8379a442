/*
 * Checks the choice of a readable unit prefix for a value or an axis, and the conversion between
 * units given by name.
 */
#include "platform/data/units.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(Units, AReadableValueIsTheSameQuantity)
{
    // The power applies to the prefix too: 2500000 nm² is 2.5 µm², as the step is 1000² = 1e6,
    // while 2500 nm² stays as it is. A value a hair below 1 also keeps its unit.
    const std::tuple<double, QString, int, double, QString> cases[] = {
        {2500, "nm", 1, 2.5, "µm"},      {2500000, "nm", 2, 2.5, "µm"},  {2500, "nm", 2, 2500, "nm"},
        {-0.002, "um", 1, -2, "nm"},     {3e-9, "m", 1, 3, "nm"},        {0.99999994, "µm", 1, 0.99999994, "µm"},
        {32768, "Hz", 1, 32.768, "kHz"}, {0.05, "GPa", 1, 50, "MPa"},    {0.5, "cm", 1, 5, "mm"},
        {0, "nm", 1, 0, "nm"},           {5000, "s", 1, 5000, "s"},      {5000, "%", 1, 5000, "%"},
        {5000, "", 1, 5000, ""},         {0.001, "min", 1, 0.001, "min"}};
    for (const auto& [value, unit, power, expectedValue, expectedUnit] : cases) {
        const TScaledValue scaled = ConvertPhisicalValue(value, unit, power);
        EXPECT_DOUBLE_EQ(scaled.Value, expectedValue);
        EXPECT_EQ(scaled.Unit, expectedUnit);
    }
}

TEST(Units, AnAxisIsScaledByItsLargerEndAndCanBeTakenBack)
{
    // Both ends share one unit, chosen by the magnitude 4000, so 20 nm becomes 0.02 µm.
    const TScaledRange axis = CorrectAxisData({-4000, 20}, "nm");
    EXPECT_EQ(axis.Range, (TRange{-4, 0.02}));
    EXPECT_EQ(axis.Unit, "µm");
    EXPECT_EQ(ConvertPhisicalValueBack(axis.Unit, axis.Factor), "nm");
    EXPECT_EQ(ConvertPhisicalValueBack("°", 1000), "°");
}

TEST(Units, ConvertBetweenNamedUnits)
{
    EXPECT_EQ(ConvertPhisicalValue("mm", "m").Factor, 0.001);
    // Only the prefix is taken from the second unit; the volt stays.
    EXPECT_EQ(ConvertPhisicalValue("mV", "um").Unit, "µV");
    EXPECT_EQ(ConvertPhisicalValue("nm", "px").Factor, 1);
    EXPECT_EQ(UnitFactor("um", "nm", 2), 1e6);
    EXPECT_FALSE(UnitFactor("nN", "nm"));
    EXPECT_TRUE(IsSameUnit("um", "\u03BCm"));
}

} // namespace
} // namespace zr
