/*
 * Tests the file formats and the histogram service on real data sets. The fixture gives each test
 * a temporary folder, a data set with one matrix, and an empty set to load into. The file tests
 * save from the first set and load into the second, so what they check has been through the file.
 * The histogram tests compare exact counts and pixels, which pins down rounding and the order of
 * the bins.
 */
#include "api/events.h"
#include "host/services/obj_hd.h"
#include "host/services/text_filer.h"
#include "host/services/vrx_filer.h"
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/service_layer.h"
#include "platform/data/table_data.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cmath>

namespace zr::host {
namespace {

/// A companion that has its state in a property only between the two events.
class TStateKeeper : public TNamedService {
public:
    explicit TStateKeeper(IZRDataSet& dataSet) : TNamedService("Keeper"), FDataSet(dataSet) {}

    void HandleEvent(int event, void*, void*) override
    {
        if (event == ZRE_STORE_STATE)
            FDataSet.Properties().CreateProperty("State", 1);
        else if (event == ZRE_DROP_STATE)
            FDataSet.Properties().DeleteProperty("State");
    }

private:
    IZRDataSet& FDataSet;
};

class Services : public testing::Test {
protected:
    QTemporaryDir FFolder;
    IH<TZRDataSet> FSet = TZRDataSet::Create();
    IH<TZRDataSet> FLoaded = TZRDataSet::Create();
    // The 160000 points are more than a 16-bit count can hold, which the scaling test relies on.
    TPZRMatrixData FMatrix = TPMatrixDataBase::CreateZRMatrixData(FSet, "Topography", "Scan", 400, 400, dt4r);
};

TEST_F(Services, TheNativeFileHoldsTheCompanionsState)
{
    FSet->Companions().Add("Keeper", std::make_unique<TStateKeeper>(*FSet));
    TVrxFiler filer;
    // The folder "missing" does not exist, so the save fails; the state must be dropped even then.
    EXPECT_FALSE(filer.Save(FFolder.filePath("missing/a.vrx"), FSet));
    EXPECT_FALSE(FSet->Properties().Has("State"));
    ASSERT_TRUE(filer.Save(FFolder.filePath("a.vrx"), FSet));
    ASSERT_TRUE(filer.Load(FFolder.filePath("a.vrx"), FLoaded));
    // The property can be in the file only if the companion was told to store it before the
    // writing began.
    EXPECT_TRUE(FLoaded->Properties().Has("State"));
}

TEST_F(Services, ATextFileLeavesLayersOutAndSurvivesAFailedSave)
{
    IZRDataField* const layer = TPServiceLayer::CreateServiceLayer(FSet, "Selection");
    const QString path = FFolder.filePath("a.txt");
    TTextFiler filer;
    ASSERT_TRUE(filer.Save(path, FSet));
    // Named explicitly, a layer makes the save fail, whereas `Save` passes over it. The load that
    // follows reads the file of the earlier save.
    EXPECT_FALSE(filer.SaveFields(path, {&layer, 1}));
    ASSERT_TRUE(filer.Load(path, FLoaded));
    // The one field is the fixture's matrix.
    EXPECT_EQ(FLoaded->ListFields().size(), 1u);
}

TEST_F(Services, TablesAreWrittenFromTheirWrappers)
{
    const QString path = FFolder.filePath("tables.txt");
    TPTableData first = TPTableData::CreateZRTableData(FSet, "Profile", "First", 2);
    TPTableData second = TPTableData::CreateZRTableData(FSet, "Profile", "Second", 3);
    for (TPTableData* table : {&first, &second}) {
        ASSERT_TRUE(table->AddRows(2));
        table->SetData(1, 1, 13.5);
    }
    TTextFiler filer;
    ASSERT_TRUE(filer.SaveTables(path, std::array<const TPTableData*, 2>{&first, &second}));
    ASSERT_TRUE(filer.Load(path, FLoaded));
    // Two and not three: the matrix of the same data set was not handed over and stays out.
    ASSERT_EQ(FLoaded->ListFields().size(), 2u);
    // The youngest field is the one loaded last. Its three columns identify it as `second`, so the
    // tables kept their order.
    const TPTableData loaded(FLoaded->ListFieldsByAge().back());
    EXPECT_EQ(loaded.GetNumColumns(), 3);
    EXPECT_EQ(loaded.GetData(1, 1), 13.5);

    const TPTableData none;
    // A valid table ahead of the empty one must not get written either.
    EXPECT_FALSE(filer.SaveTables(path, std::array<const TPTableData*, 2>{&first, &none}));
    const TPTableData* const missing = nullptr;
    EXPECT_FALSE(filer.SaveTables(path, {&missing, 1}));
    const IH<TZRDataSet> again = TZRDataSet::Create();
    ASSERT_TRUE(filer.Load(path, again));
    EXPECT_EQ(again->ListFields().size(), 2u) << "a failed save leaves the earlier file";
}

TEST_F(Services, HistogramCountsAreScaledDownTogether)
{
    const std::vector<double> row(400, 4);
    for (int y = 0; y < 100; ++y)
        FMatrix->WriteRow(y, row);
    // With the range 0 to 4 in four bins, 2.5 falls into bin 2 as its only value.
    FMatrix->SetValue(0, 200, 2.5);
    // Takes one more point from the zeros without being counted, which leaves 160000 - 40000 - 2 =
    // 119998 of them.
    FMatrix->SetValue(1, 200, NAN);

    TObjHD service;
    std::array<std::uint16_t, 4> counts{};
    ASSERT_TRUE(service.GetHistogram(FMatrix->GetField(), counts));
    // The zeros fill the first bin to the limit. The 40000 fours give 40000 * 65535 / 119998,
    // about 21845.4, which is rounded up.
    EXPECT_THAT(counts, testing::ElementsAre(65535, 0, 1, 21846));
    // Reaches beyond the matrix and is cut down to two points. Both are 0, so the flat range puts
    // them into the first bin, unscaled.
    ASSERT_TRUE(service.GetHistogram(FMatrix->GetField(), counts, TRect{398, 399, 900, 900}));
    EXPECT_THAT(counts, testing::ElementsAre(2, 0, 0, 0));
    EXPECT_FALSE(service.GetHistogram(nullptr, counts));
}

TEST_F(Services, HistogramBarsGrowFromTheLeftWithTheFirstAtTheBottom)
{
    QImage image(12, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The count 8 is the largest and takes the full width of 10 pixels, and 4 takes half of it.
    // Two bins in two rows get one row each.
    TObjHD().DrawHistogram(std::array<std::uint16_t, 2>{8, 4}, painter, QRect(1, 1, 10, 2));
    std::vector<int> lengths(4);
    // Counts the painted pixels of each image row; the rows 0 and 3 lie outside the area and must
    // stay white.
    for (int pixel = 0; pixel < 12 * 4; ++pixel)
        lengths[pixel / 12] += image.pixelColor(pixel % 12, pixel / 12) != Qt::white;
    EXPECT_THAT(lengths, testing::ElementsAre(0, 5, 10, 0));
    // The shorter bar must start at the left edge of the area, which its length alone does not
    // show.
    EXPECT_NE(image.pixelColor(1, 1), Qt::white);
}

} // namespace
} // namespace zr::host
