// Every command on the data that formulas like least.

#include "tests/journeys/journey.h"

#include <QMenuBar>

#include <gmock/gmock.h>

namespace zr::test {
namespace {

// Holds the walk through the menus that the tests below share. A test supplies only the data and a
// step that makes it current.
struct OddData : testing::Test, TJourney {
    OddData() { AgreeToEverything(); }

    void ExpectOnlyNumbers(const QString& after)
    {
        // The word boundaries keep "inf" from matching in "info", while "-inf" and "NaN nm" are
        // still caught.
        static const QRegularExpression noNumber(R"(\b(nan|inf)\b)", QRegularExpression::CaseInsensitiveOption);
        EXPECT_THAT(ShownTexts().filter(noNumber), testing::IsEmpty()) << "after " << after;
    }

    QStringList Menus()
    {
        QStringList captions;
        for (const QAction* menu : Host().MainWindow()->menuBar()->actions())
            captions.append(menu->text().remove('&'));
        return captions;
    }

    /// Also the items of the menus that the windows so opened bring with them.
    void TriggerEverything(const std::function<void()>& prepare)
    {
        prepare();
        // Taken after the preparation, so the windows and menus it brings count as standing and
        // are neither walked as new nor closed below.
        const std::vector<TForm*> standing = Windows();
        const QStringList commonMenus = Menus();
        TriggerEveryItem({"View", "Process", "Functions"}, prepare, [&](const QString& path) {
            ExpectOnlyNumbers(path);
            for (TForm* window : Windows()) {
                if (std::ranges::count(standing, window) > 0)
                    continue;
                Activate(*window);
                QStringList ownMenus = Menus();
                // What remains belongs to the window alone: View, Process and Profile less the
                // common View and Process leave Profile.
                ownMenus.removeIf([&](const QString& menu) { return commonMenus.contains(menu); });
                TriggerEveryItem(
                    ownMenus, [&] { Activate(*window); }, std::bind_front(&OddData::ExpectOnlyNumbers, this));
            }
            // The list is read again in each round, as closing shortens it. New windows are taken
            // to stand at its end.
            while (Windows().size() > standing.size())
                Close(*Windows().back());
        });
    }
};

struct OddMatrix : OddData, testing::WithParamInterface<TMatrixFixture> {};

// Gaps mixes all three kinds of height: sample 2;2 is NaN as its sum is 4, 1;1 is infinite, and
// 1;2 has the height 2.
const TMatrixFixture OddMatrices[] = {
    {.Nx = 1, .Ny = 1, .Name = "Point"},
    {.Nx = 1, .Ny = 9, .Name = "Column"},
    {.Nx = 9, .Ny = 1, .DataType = dt2us, .Name = "Row"},
    {.Nx = 9, .Ny = 8, .Height = [](int, int) { return 3; }, .Name = "Flat"},
    {.Nx = 9,
     .Ny = 8,
     .Height = [](int x, int y) { return (x + y) % 4 == 0 ? qQNaN() : (x == y ? qInf() : x * y); },
     .Name = "Gaps"},
    {.Nx = 9, .Ny = 8, .Height = [](int, int) { return qQNaN(); }, .Name = "Void"},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, OddMatrix, testing::ValuesIn(OddMatrices),
                         [](const auto& test) { return test.param.Name.toStdString(); });

TEST_P(OddMatrix, TakesEveryCommandAndSelection)
{
    IZRDataField* field = AddMatrix(GetParam());
    // The last sample lies at the count less one: 0;8 for Column, while for Point both corners are
    // 0;0.
    const TSelPoints corners{{0, 0}, {GetParam().Nx - 1.0, GetParam().Ny - 1.0}};
    TriggerEverything([&] { Select(field, TSelectionType::Rect, corners); });

    OpenEveryWindow(field);
    TForm& profile = ActiveWindow();
    TriggerEveryItem(
        {"Profile"}, [&] { Activate(profile); }, std::bind_front(&OddData::ExpectOnlyNumbers, this));
    for (int type = 0; type < SelectionTypeCount; ++type) {
        Select(field, static_cast<TSelectionType>(type), corners);
        ExpectOnlyNumbers("selection " + QString::number(type));
    }
}

TEST_F(OddData, TablesWithoutACurveTakeEveryCommand)
{
    // No rows, a single one, rows without any spread, and one finite row between NaN and infinity.
    // Both columns get the same cells, so neither offers a usable range where the other does not.
    for (const std::vector<double>& cells : {std::vector<double>{}, {1}, {2, 2, 2}, {qQNaN(), 1, qInf()}}) {
        IZRDataField* table = AddTable("Curve", {{"Z", "nm", cells}, {"D", "nm", cells}});
        TriggerEverything([&] { Host().SetActiveDataField(table); });
    }
}

} // namespace
} // namespace zr::test
