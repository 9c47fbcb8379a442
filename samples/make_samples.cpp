// Writes the sample data into the folder given on the command line.

#include "api/data_records.h"
#include "platform/data/data_set.h"
#include "platform/data/device_type.h"
#include "platform/data/matrix_data.h"
#include "platform/data/property.h"
#include "platform/data/table_data.h"
#include "platform/data/vrx_format.h"

#include <cmath>
#include <iostream>
#include <numbers>
#include <random>

namespace zr {

namespace {

IH<TZRDataSet> NewDataSet(const QString& compound, const QString& description)
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    IZRPropertyOwner* properties = &dataSet->Properties();
    // A fixed date, so that every build makes the same files.
    *TZRPropertyRef<TZRDateTime>(properties, DateTimeProperty, true).Data() = {2024, 5, 14, 10, 30};
    TVekExperimentInfo& info = *TZRPropertyRef<TVekExperimentInfo>(properties, ExperimentInfoProperty, true).Data();
    SetFixedText(info.UserName, "zr");
    SetFixedText(info.CompoundName, compound);
    SetFixedText(info.Substrate, "Silicon");
    SetFixedText(info.Subphase, "Air");
    SetFixedText(info.Temperature, "22 °C");
    TPDeviceType(dataSet).Set("Sample generator", description);
    return dataSet;
}

namespace grating {

constexpr int Size = 256;
// Lengths are in µm, heights in nm.
constexpr double Extent = 10;
constexpr double Period = 2;
constexpr double WallWidth = 0.05;
constexpr double StepHeight = 100;
constexpr double Rotation = 6 * std::numbers::pi / 180;
constexpr TPoint Spikes[] = {{37, 52}, {201, 33}, {118, 97}, {64, 181}, {229, 150}, {160, 222}};
constexpr double SpikeHeight = 90;

/// 1 on a ridge and 0 between two, with the soft walls that a tip of some width sees.
double Ridge(double position)
{
    const double fromCentre = std::abs(std::remainder(position - Period / 2, Period));
    return (1 + std::tanh((Period / 4 - fromCentre) / WallWidth)) / 2;
}

/// 1 on top of a square pillar and 0 on the floor.
double Pillar(double x, double y)
{
    return Ridge(x * std::cos(Rotation) + y * std::sin(Rotation))
           * Ridge(y * std::cos(Rotation) - x * std::sin(Rotation));
}

TPZRMatrixData AddChannel(IZRDataSet* dataSet, const QString& channel, const TSPMAxisInfo& zAxis)
{
    const TSPMMatrixMinInfo info{
        Size, Size, MakeAxisInfo("X", "µm", Extent / Size), MakeAxisInfo("Y", "µm", Extent / Size), zAxis, dt4r};
    return TPMatrixDataBase::CreateZRMatrixData(dataSet, channel, channel, info);
}

IH<TZRDataSet> Make()
{
    IH<TZRDataSet> dataSet = NewDataSet("Calibration grating", "Computed scan: pillars 100 nm high, period 2 µm");
    TPZRMatrixData topography = AddChannel(dataSet, "Topography", MakeAxisInfo("Z", "nm"));
    TPZRMatrixData phase = AddChannel(dataSet, "Phase", MakeAxisInfo("Phase", "°"));

    std::mt19937 random(1);
    std::normal_distribution noise;
    constexpr double step = Extent / Size;
    std::vector<double> heights(Size);
    std::vector<double> phases(Size);
    for (int row = 0; row < Size; ++row) {
        const double lineOffset = 0.8 * noise(random);
        for (int column = 0; column < Size; ++column) {
            const double x = column * step;
            const double y = row * step;
            const double tilt = 9 * x + 5 * y;
            heights[column] = StepHeight * Pillar(x, y) + tilt + lineOffset + 1.5 * noise(random);
            // The pillars are of another material, and the feedback lags on their walls.
            const double wall = Pillar(x + step / 2, y) - Pillar(x - step / 2, y);
            phases[column] = -35 + 12 * Pillar(x, y) + 20 * wall + 0.6 * noise(random);
        }
        topography->WriteRow(row, heights);
        phase->WriteRow(row, phases);
    }
    for (const TPoint spike : Spikes)
        topography->SetValue(spike.X, spike.Y, topography->GetValue(spike.X, spike.Y) + SpikeHeight);
    return dataSet;
}

} // namespace grating

namespace force_curve {

constexpr int Points = 400;
constexpr double Travel = 200;       // nm
constexpr double Modulus = 0.05;     // GPa
constexpr double SpringConstant = 1; // N/m
constexpr double TipRadius = 10;     // nm
constexpr double PoissonRatio = 0.45;

/// The deflection d at which the spring balances a Hertz contact that is z - d deep:
/// k d = 4 E sqrt(R) (z - d)^1.5 / (3 (1 - v^2)).
double Deflection(double z)
{
    const double stiffness = 4 * Modulus * std::sqrt(TipRadius) / (3 * (1 - PoissonRatio * PoissonRatio));
    TRange bracket{0, z};
    while (bracket.Span() > 1e-9) {
        const double middle = (bracket.Min + bracket.Max) / 2;
        (SpringConstant * middle < stiffness * std::pow(z - middle, 1.5) ? bracket.Min : bracket.Max) = middle;
    }
    return bracket.Min;
}

/// It starts at the point of contact, so that the whole curve can be analysed as it is.
IH<TZRDataSet> Make()
{
    const QString description =
        QString("Hertz contact: E = %1 GPa, k = %2 N/m, R = %3 nm").arg(Modulus).arg(SpringConstant).arg(TipRadius);
    IH<TZRDataSet> dataSet = NewDataSet("Soft polymer", description);
    TPTableData table = TPTableData::CreateZRTableData(dataSet, "Spectroscopy", "Force curve", 2, Points);
    table.GetField()->SetDescription(description);
    table.SetColumnInfo(0, MakeColumnInfo("Z", "Z", "nm", TColumnAxisType::X));
    table.SetColumnInfo(1, MakeColumnInfo("Deflection", "Defl", "nm", TColumnAxisType::Y));
    table.SetDefAxisIdx(TDefAxis::Bottom, 0);
    table.SetDefAxisIdx(TDefAxis::Left, 1);
    table.SetNumRows(Points);

    std::mt19937 random(2);
    std::normal_distribution noise(0.0, 0.01);
    for (int row = 1; row < Points; ++row) {
        const double z = Travel * row / (Points - 1);
        table.SetData(0, row, z);
        table.SetData(1, row, Deflection(z) + noise(random));
    }
    return dataSet;
}

} // namespace force_curve

TStatus WriteSamples(const QString& folder)
{
    const TStatus status = SaveVrxFile(folder + "/grating.vrx", *grating::Make());
    return status ? SaveVrxFile(folder + "/force_curve.vrx", *force_curve::Make()) : status;
}

} // namespace

} // namespace zr

int main(int argc, char** argv)
{
    const zr::TStatus status = argc == 2 ? zr::WriteSamples(QString::fromLocal8Bit(argv[1]))
                                         : zr::TStatus::Failure("Usage: zr-make-samples FOLDER");
    if (!status)
        std::cerr << status.Error().toStdString() << '\n';
    return status ? 0 : 1;
}
