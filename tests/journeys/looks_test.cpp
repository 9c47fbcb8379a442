// What every window shares: tool buttons that can be told apart.

#include "api/view2d.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/matrix_image.h"
#include "tests/journeys/journey.h"

#include <QDockWidget>
#include <QTabBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace zr::test {
namespace {

/// The picture of the icon at 16 pixels, as the tool bars show it.
QByteArray Picture(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    return {reinterpret_cast<const char*>(image.constBits()), static_cast<qsizetype>(image.sizeInBytes())};
}

TEST(Looks, EveryToolButtonHasAnIconOfItsOwnAndAHint)
{
    TJourney program;
    program.AgreeToEverything();
    program.OpenEveryWindow(program.AddMatrix());
    program.Trigger("AFM/Show control panel");

    // The arrows of the numeric edits and of the tab bars, and the extension buttons of the menu
    // and tool bars, are the toolkit's.
    static const QStringList arrows{"Up", "Down", "ScrollLeftButton", "ScrollRightButton"};
    std::map<QByteArray, QString> owners;
    int pictures = 0;
    for (const QToolButton* button : program.Host().MainWindow()->findChildren<QToolButton*>()) {
        if (arrows.contains(button->objectName()) || button->objectName().startsWith("qt_"))
            continue;
        const QString name = button->objectName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        if (button->icon().isNull()) {
            // Such a button is a colour or a word.
            EXPECT_TRUE(qobject_cast<const TGQColorButton*>(button) || !button->text().isEmpty());
            continue;
        }
        ++pictures;
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            EXPECT_FALSE(button->toolTip().trimmed().isEmpty());
        }
        // Buttons of one name do one thing, as the zoom buttons of several charts.
        const auto [owner, isNew] = owners.emplace(Picture(button->icon()), name);
        EXPECT_TRUE(isNew || owner->second == name) << "looks like " << owner->second.toStdString();
    }
    EXPECT_GT(pictures, 60);
}

TEST(Looks, EveryTabOfTheDocksShowsWholeOnASmallScreen)
{
    TJourney program;
    program.AgreeToEverything();
    program.Host().MainWindow()->resize(1366 - 8, 768 - 40);
    program.OpenEveryWindow(program.AddMatrix());
    program.Trigger("AFM/Show control panel");
    Settle();

    int tabs = 0;
    for (const QDockWidget* dock : program.Host().MainWindow()->findChildren<QDockWidget*>()) {
        for (const QTabBar* bar : dock->findChildren<QTabBar*>()) {
            if (!bar->isVisible())
                continue;
            SCOPED_TRACE(dock->objectName().toStdString());
            for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
                EXPECT_FALSE(arrow->isVisible()) << arrow->objectName().toStdString();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                ++tabs;
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
            }
        }
    }
    // The pages of settings and of additional data, and the control panel's.
    EXPECT_GE(tabs, 10);
}

TEST(Looks, EveryOneSampleLineShowsInTheLitViewAtEveryZoom)
{
    // Ridges one sample wide across a flat field, three each way.
    constexpr int Side = 1024;
    constexpr int Lines[] = {101, 502, 903};
    const auto onLine = [&](int at) { return std::ranges::find(Lines, at) != std::end(Lines); };
    TJourney program({"zrv2d", "zrplt", "zrv3d"});
    IZRDataField* field =
        program.AddMatrix({Side, Side, [&](int x, int y) { return onLine(x) || onLine(y) ? 100.0 : 0.0; }});
    program.Service<IView2DServiceObject>().ShowView(field);
    auto& image = program.Find<TGQMatrixImage>("GQMatrixImage");
    for (const char* zoom : {"25%", "50%", "75%", "100%"}) {
        program.Trigger(QString("View/Zoom/") + zoom);
        Settle();
        const QImage picture = image.SaveToBitmap();
        const QRect plot = image.DataRect();
        const auto pixelOf = [&](double sample, int first, int length) {
            return first + static_cast<int>(sample * length / Side);
        };
        // Along a row and down a column far from the lines across them, each line stands out from the flat.
        const int quietRow = pixelOf(300.5, plot.top(), plot.height());
        const int quietColumn = pixelOf(300.5, plot.left(), plot.width());
        const auto differ = [](QRgb one, QRgb other) {
            return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
                   + std::abs(qBlue(one) - qBlue(other));
        };
        for (const int line : Lines) {
            const int column = pixelOf(line + 0.5, plot.left(), plot.width());
            const int row = pixelOf(line + 0.5, plot.top(), plot.height());
            const auto strongest = [&](auto pixelAt) {
                int most = 0;
                for (int near = -1; near <= 1; ++near)
                    most = std::max(most, differ(pixelAt(near), pixelAt(20)));
                return most;
            };
            EXPECT_GT(strongest([&](int by) { return picture.pixel(column + by, quietRow); }), 8)
                << zoom << ", column " << line;
            EXPECT_GT(strongest([&](int by) { return picture.pixel(quietColumn, row + by); }), 8)
                << zoom << ", row " << line;
        }
    }
}

} // namespace
} // namespace zr::test
