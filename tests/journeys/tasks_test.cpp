// Whole tasks, as a user does them.

#include "analysis/indentation/core/hertz.h"
#include "platform/widgets/chart.h"
#include "simulator/instrument/tcp_server.h"
#include "tests/journeys/journey.h"

#include <QScopeGuard>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <clocale>
#include <numeric>

namespace zr::test {
namespace {

// Lists the bytes of each field by age, so two sets compare equal only if the same fields were
// made in the same order.
QByteArrayList Contents(const IZRDataSet& dataSet)
{
    QByteArrayList contents;
    std::ranges::transform(dataSet.ListFieldsByAge(), std::back_inserter(contents), ContentOf);
    return contents;
}

struct Tasks : testing::Test, TJourney {
    Tasks() : TJourney(AllModules(), false) {}

    void ConnectOverTcp()
    {
        // Port 0 lets the system pick a free one, which is then read back from the server.
        ASSERT_TRUE(Server.Listen(0));
        UsePort(Server.Port());
        Connect();
    }

    /// Answers the result.
    IZRDataField* Process(IZRDataField* field, const QString& command, TSelectionType type = TSelectionType::None,
                          const TSelPoints& nodes = {})
    {
        // Set on every call: with the default type an earlier selection does not carry over into
        // this command.
        Select(field, type, nodes);
        // The answer must be waiting before the command opens its dialog. The match is case
        // sensitive, so it is "Medium filter" that counts here, not the menu "Filters".
        if (command.contains("filter"))
            ExpectDialog([](QDialog& dialog) { dialog.accept(); });
        // The count before the command is the index of the field it adds: with three fields the
        // result is number 3. If nothing was added, at() throws.
        const std::size_t before = field->GetDataSet()->ListFields().size();
        Trigger(command);
        return field->GetDataSet()->ListFieldsByAge().at(before);
    }

    // Declared before the server, which refers to it, and so destroyed after it.
    simulator::TInstrument Instrument{simulator::TPace::Fast};
    simulator::TTcpServer Server{Instrument};
};

TEST_F(Tasks, FromAScanToAReportAndBackThroughTheProtocol)
{
    ConnectOverTcp();
    SetParameter("Matrix", "Number of points X", 48);
    SetParameter("Matrix", "Number of points Y", 40);
    IZRDataSet* scan = &RunTask("TaskScanMatrixBtn");
    IZRDataField* measured = scan->FindFieldByName("Topography");
    // Compared again after the processing, which must put its results into new fields and leave
    // the measured one alone.
    const QByteArray asMeasured = ContentOf(measured);

    IZRDataField* result = Process(Process(measured, "Process/Leveling/Plane"), "Functions/Filters/Medium filter");
    const std::vector<double> heights = TPZRMatrixData(result)->ReadValues();
    // Leveling takes out the mean height, so the average of the 1920 samples must be near zero.
    EXPECT_NEAR(std::reduce(heights.begin(), heights.end()) / (48 * 40), 0, 5) << "nm, on a grating of 100 nm";
    EXPECT_EQ(ContentOf(measured), asMeasured);

    OpenEveryWindow(result);
    const std::vector<TForm*> windows = Windows();
    // Needs at least five windows. Each one adds a picture, which the count of images below relies
    // on.
    for (TForm* window : std::span(windows).last(5)) {
        Activate(*window);
        Trigger("File/Add view to report");
    }
    EXPECT_THAT(Find<QTextEdit>("ReportText").toPlainText().toStdString(), testing::HasSubstr("Rq"));
    EXPECT_EQ(Find<QTextEdit>("ReportText").toHtml().count("<img"), 5);
    ExpectFile(Path("report.pdf"));
    Click(Find<QPushButton>("SaveReportButton"));
    EXPECT_TRUE(ReadText(Path("report.pdf")).startsWith("%PDF"));
    ExpectFile(Path("scan.vrx"));
    Trigger("File/Save");
    const QByteArrayList saved = Contents(*scan);

    // Pointers into the old session end here, so the scan and its fields are looked up again from
    // the file.
    Restart();
    scan = Host().OpenFile(Path("scan.vrx"));
    // The pointer is tested first, so a file that fails to open ends the test instead of being
    // read through null.
    ASSERT_TRUE(scan && Contents(*scan) == saved);
    result = Process(scan->FindFieldByName("Topography"), "Process/Leveling/Paraboloid");
    // The nodes run from the bottom right to the top left, so the command also meets a rectangle
    // drawn backwards.
    result = Process(result, "Process/Flatten/Area on X-direction", TSelectionType::Rect, {{30, 20}, {10, 8}});
    Process(result, "Functions/Filters/Pulse filter", TSelectionType::Rect, {{2, 3}, {40, 30}});
    Trigger("File/Save protocol");
    const QByteArrayList processed = Contents(*scan);

    // The last File/Save came before the three steps above. Answering Yes has the protocol run on
    // opening, and its results must match the earlier ones byte for byte.
    Restart();
    ExpectMessage("Do you want process a protocol?", QMessageBox::Yes);
    EXPECT_TRUE(Contents(*Host().OpenFile(Path("scan.vrx"))) == processed);
}

TEST_F(Tasks, TheProtocolOfANewScanIsKeptAndReplayedToTheSameBytes)
{
    ConnectOverTcp();
    SetParameter("Matrix", "Number of points X", 32);
    SetParameter("Matrix", "Number of points Y", 24);
    IZRDataSet* scan = &RunTask("TaskScanMatrixBtn");
    Process(Process(scan->FindFieldByName("Topography"), "Process/Leveling/Plane"), "Functions/Filters/Medium filter");
    // Given without an extension; the file is opened below as "new scan.vrx".
    ExpectFile(Path("new scan"));
    Trigger("File/Save protocol");
    // The scan had no file yet, so saving its protocol must have saved the data too.
    EXPECT_FALSE(scan->IsModified());
    const QByteArrayList made = Contents(*scan);

    Restart();
    ExpectMessage("Do you want process a protocol?", QMessageBox::Yes);
    const IZRDataSet* reopened = Host().OpenFile(Path("new scan.vrx"));
    ASSERT_TRUE(reopened);
    // Checked apart from the bytes, so that a missing field shows up as a count and not just as a
    // mismatch.
    EXPECT_EQ(reopened->ListFields().size(), made.size());
    EXPECT_TRUE(Contents(*reopened) == made);
}

TEST_F(Tasks, AMeasuredForceCurveGivesTheSamplesModulus)
{
    // Of the simulated sample and probe. The tip touches at the set point.
    constexpr double modulus = 0.5;
    constexpr double contact = 500;
    ConnectOverTcp();
    SetParameter("Force vs Distance", "Number of points", 4000);
    ASSERT_TRUE(Host().SaveDataSet(&RunTask("TaskSpectrInPointBtn"), Path("curve.vrx")));

    // The dialogs nest: each handler prepares the answer to the next one before the click that
    // opens it. None of this runs until the command below is triggered.
    ExpectDialog([this](QDialog& series) {
        ExpectFile(Path("curve.vrx"));
        ExpectDialog([](QDialog& fields) { fields.accept(); });
        Click(Find<QPushButton>("btnLoadData", &series));
        Type(Find<QLineEdit>("edSpringConst", &series), "10");
        Type(Find<QLineEdit>("edIndentorR", &series), "10");
        ExpectDialog([this](QDialog& range) {
            // Moves the first selector to the contact point before the range is accepted.
            Find<TGQChart>("chrt", &range).Selectors()[0].SetPos(contact);
            range.accept();
        });
        Click(Find<QPushButton>("btnFinish", &series));
    });
    Trigger("Functions/Elastic modulus from FvsD");

    const std::vector<double> moduli =
        TPTableData(OpenSets().back()->ListFields().at(0)).ReadColumn(indentation::ModulusColumn);
    ASSERT_FALSE(moduli.empty());
    // The larger of the two end values is taken and may be off by 2 percent: 0.49 to 0.51 passes.
    EXPECT_NEAR(std::max(moduli.front(), moduli.back()), modulus, 0.02 * modulus);
}

/// Every text that a session shows, reports and exports.
QStringList TextsOfASession()
{
    TJourney program;
    // Heights above a thousand with fractions would show both a grouping sign and a decimal comma.
    IZRDataField* field =
        program.AddMatrix({.Height = [](int x, int y) { return 1234.5 * std::sin(0.3 * x) + 0.25 * y; }, .Step = 0.5F});
    // The way through a text file makes the session read numbers back as well as write them.
    EXPECT_TRUE(program.Host().SaveDataSet(field->GetDataSet(), program.Path("scan.txt")));
    program.Host().OpenFile(program.Path("scan.txt"));
    EXPECT_TRUE(program.Host().RunFunction("Leveling :Plane", {}));
    program.OpenEveryWindow(program.Host().ActiveDataField());
    program.Connect();

    QStringList texts{ReadText(program.Path("scan.txt"))};
    for (TForm* window : program.Windows()) {
        program.Activate(*window);
        TWMGetSaveFilter formats;
        window->Dispatch(formats);
        // The position of "txt" among the formats is also the choice made in the file dialog. A
        // window without it gives -1 and adds only its report.
        if (const auto text = static_cast<int>(formats.Extensions.indexOf("txt")); text >= 0) {
            program.ExpectFile(program.Path("view.txt"), text);
            program.Trigger("File/Save view...");
            texts << ReadText(program.Path("view.txt"));
        }
        texts += TJourney::ReportOf(*window);
    }
    // What the controls show goes with the instrument's noise; but none of it may have a decimal comma.
    EXPECT_THAT(program.ShownTexts().filter(QRegularExpression(R"(\d,\d)")), testing::IsEmpty());
    // The session's folder is cut out, so that the texts of two sessions can be compared.
    return texts.replaceInStrings(program.Path(""), "");
}

TEST(Locale, ADecimalCommaChangesNothing)
{
    // Has to run before the locale changes below, as it is the measure for the second session.
    const QStringList expected = TextsOfASession();

    qputenv("LOCPATH", (QCoreApplication::applicationDirPath() + "/../locales").toLocal8Bit());
    // The captures are evaluated here, before anything changes, and the name is copied because
    // later calls of setlocale may overwrite it. The guard also restores everything when an
    // assertion leaves the test early.
    const auto restore = qScopeGuard([numeric = std::string(std::setlocale(LC_NUMERIC, nullptr)), before = QLocale()] {
        std::setlocale(LC_NUMERIC, numeric.c_str());
        QLocale::setDefault(before);
        qunsetenv("LOCPATH");
    });
    // Gives null if the locale cannot be loaded. Without this check the test would compare two
    // equal sessions and pass. Qt keeps its own default locale, so that is switched separately.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale::German);

    EXPECT_EQ(TextsOfASession(), expected);
}

} // namespace
} // namespace zr::test
