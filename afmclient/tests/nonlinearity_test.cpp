#include "afmclient/parameters/nonlinearity.h"
#include "afmclient/tests/afm_bed.h"
#include "platform/system/byte_writer.h"
#include "platform/system/ini_file.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace zr::afmclient {
namespace {

constexpr char Section[] = "Advanced cubic correction";

TEST(Nonlinearity, EachCurveMustEndWithinFifteenWholeUnits)
{
    EXPECT_EQ(TNcCubicRecord::Factory().Check(), QStringList());
    EXPECT_EQ(TNcCubicRecord().Check().size(), 8);

    const std::pair<double, bool> misses[] = {{15.9, true},   {-15.9, true}, {16.1, false},
                                              {-16.1, false}, {NAN, false},  {INFINITY, false}};
    for (const auto& [miss, passes] : misses) {
        TNcCubicRecord record = TNcCubicRecord::Factory();
        std::ranges::copy(std::array{0.0F, 0.0F, float(1 + miss / 65535)}, &record.Coefficients[1][9]);
        const QStringList warning{"Check ay10, by10 and cy10 parameters for fast scan direction y"};
        EXPECT_EQ(record.Check(), passes ? QStringList() : warning) << miss;
    }
}

TEST(Nonlinearity, TheFileHasAKeyForEachPlaceOfTheBlock)
{
    TByteWriter block;
    for (int offset = 0; offset < 200; offset += 4)
        offset < 16 ? block.Write<qint32>(offset) : block.Write<float>(offset + 0.1F);
    TNcCubicRecord record;
    record.Overwrite(block.Bytes());

    const QTemporaryDir folder;
    const QString path = folder.filePath("scanner.ini");
    ASSERT_TRUE(record.Export(path));
    TIniFile file(path);
    EXPECT_EQ(file.ReadSection(Section).size(), 28);
    EXPECT_EQ(file.ReadString(Section, "adv_cubfdxrangey"), "4");
    EXPECT_EQ(file.ReadString(Section, "adv_cubfdyrangex"), "8");
    EXPECT_EQ(file.ReadFloat(Section, "adv_cubfdxay01", 0), 40.1F);
    EXPECT_EQ(file.ReadFloat(Section, "adv_cubfdycy10", 0), 108.1F);

    TNcCubicRecord read;
    ASSERT_TRUE(read.Import(path));
    EXPECT_FALSE(read.Import(folder.filePath("missing.ini")));
    EXPECT_EQ(read, record);

    file.EraseSection(Section);
    file.WriteInteger(Section, "adv_cubfdxrangex", 20000);
    ASSERT_TRUE(file.Save() && read.Import(path));
    TNcCubicRecord expected = TNcCubicRecord::Factory();
    expected.Overwrite(TByteWriter().Write<qint32>(20000).Bytes());
    EXPECT_EQ(read, expected);
}

class NonlinearityDialog : public testing::Test, public TServedBed {
protected:
    enum { XRange = 0, Cx01 = 4, By01 = 9, Cy01 = 10 };

    /// Cancels the dialog unless `use` has closed it.
    void Open(const std::function<void()>& use)
    {
        ExpectDialog([&](QDialog& dialog) {
            use();
            if (dialog.isVisible())
                dialog.reject();
        });
        Trigger("AFM/Nonlinearity correction");
    }

    bool IsOpen() { return Find<QDialog>("frmNcAdvCubic").isVisible(); }
    QTableWidget& Grid() { return Find<QTableWidget>("SGData"); }
    QString Cell(int row, int column) { return Grid().item(row, column)->text(); }

    void Type(int row, int column, const QString& text)
    {
        Grid().setCurrentIndex({});
        Grid().setCurrentCell(row, column);
        test::Settle();
        test::Enter(Find<QLineEdit>({}, &Grid()), text);
        test::Settle();
    }

    /// Starts anew, so that what is shown next can only have come from the instrument.
    void Reconnect()
    {
        Restart();
        Connect();
        ASSERT_TRUE(test::WaitFor([this] { return Text("lblLoad") == "50%" || Text("lblLoad") == "49%"; }));
    }
};

TEST_F(NonlinearityDialog, KeepsTheEditsUntilTheyPassAndOnlyThenSends)
{
    Reconnect();
    Open([&] {
        EXPECT_EQ(Cell(By01, 1), "6.49e-07");
        Type(XRange, 0, "1e4+0 00.9");
        Type(Cx01, 1, "1.2.3");
        ExpectMessage("'1.2.3' is not a valid value of cx01");
        Press("btnOK");

        Type(Cx01, 1, "2");
        Type(Cy01, 0, "1" + QString(40, '0'));
        ExpectMessage("Check ay01, by01 and cy01 parameters for fast scan direction x");
        ExpectMessage("Check ax01, bx01 and cx01 parameters for fast scan direction y");
        Press("btnOK");
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(Cell(XRange, 0), "14000.9");
    });

    Open([&] {
        EXPECT_EQ(Cell(XRange, 0), "13000");
        Type(XRange, 0, "14000.9");
        Type(Cx01, 1, "1.2266");
        EXPECT_TRUE(IsOpen()) << "Enter only ends the edit";
        Press("btnOK");
        EXPECT_FALSE(IsOpen());
    });
    // Messages keep their order, so the record has arrived when this has.
    Set("Common", "Camera light", {2, 2}, 1);
    ASSERT_TRUE(test::WaitFor([&] { return Instrument.Parameters()[{2, 2}] == 1; }));

    Reconnect();
    Open([&] {
        EXPECT_EQ(Cell(XRange, 0), "14000");
        EXPECT_EQ(Cell(Cx01, 1), "1.2266");
        EXPECT_EQ(Cell(Cx01, 0), "1.226539");
    });
}

TEST_F(NonlinearityDialog, TestsOneAxisAndExchangesTheRecordWithAFile)
{
    Reconnect();
    Open([&] {
        EXPECT_FALSE(Find<QWidget>("btnTest").isEnabled());
        Type(By01, 1, "0.5");
        for (const char* button : {"btnCancel", "btnOK"}) {
            EXPECT_EQ(Cell(Cy01, 1), "1.226539");
            ExpectDialog([&](QDialog& curve) {
                EXPECT_EQ(Grid().selectedItems().size(), 6);
                EXPECT_EQ(Find<QLineEdit>("EDB01", &curve).text().toDouble(), 0.5);
                test::Enter(Find<QWidget>("EDC01", &curve), "1.25");
                test::Click(Find<QWidget>(button, &curve));
            });
            Press("btnTest");
        }
        EXPECT_EQ(Cell(Cy01, 1), "1.25");
        EXPECT_EQ(Grid().selectedItems(), QList{Grid().item(By01, 1)});

        // An edit that was not accepted is not exported.
        ExpectFile(Path("scanner.ini"));
        Press("btnExport");
        ExpectFile(Path("scanner.ini"));
        Press("btnImport");
        EXPECT_EQ(Cell(Cy01, 1), "1.226539");

        ExpectFile(UnwritablePath("scanner.ini"));
        ExpectMessage("scanner.ini");
        Press("btnExport");

        Type(XRange, 1, "5");
        Press("btnReset");
        EXPECT_EQ(Cell(XRange, 1), "18000");
    });
}

TEST_F(NonlinearityDialog, OpensWhollyOnTheScreenBesideAWindowAtItsEdge)
{
    QMainWindow& window = *Host().MainWindow();
    window.showNormal();
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.bottomRight() - QPoint(200, 150), QSize(600, 400)));
    Connect();
    Open([&] {
        test::Settle();
        const QWidget& dialog = Find<QDialog>("frmNcAdvCubic");
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().x() << ',' << dialog.frameGeometry().y();
    });
}

} // namespace
} // namespace zr::afmclient
