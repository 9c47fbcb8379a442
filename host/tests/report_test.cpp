/*
 * Prints reports to a paint device that records text in place of drawing it. Print builds a report
 * from picture sizes and line counts and returns the texts of each page. The test then takes the
 * page number off every page, joins the rest and compares it with the lines that went in.
 */
#include "host/ui/report_window.h"
#include "tests/support/printers.h"

#include <QImage>
#include <QPaintEngine>

#include <gmock/gmock.h>

namespace zr::host {
namespace {

using testing::ElementsAre;

/// A page of A4 at print resolution that notes the texts drawn on it, page by page.
class TTextPages final : public QPaintDevice, QPaintEngine {
public:
    static constexpr QSize Page{2100, 3000};

    // The device is its own paint engine. This function is const by its Qt signature, while a
    // painter needs an engine it can change, hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<TTextPages*>(this); }

    bool begin(QPaintDevice*) override
    {
        // Opens the first page when painting starts. Later pages come from the callback that Print
        // passes, so there is always a last page to note a text on.
        Pages.emplace_back();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // A picture may arrive as a pixmap or as an image, and both count towards the same number.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++Pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++Pictures; }
    /// Every text drawn, as a PDF stores it, whether the clip shows it or hides it. A text whose base line lies
    /// outside the page is noted as such.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The position comes in the painter's own coordinates, so it is mapped to the device
        // before it is compared with the page.
        const QPointF onPage = painter()->transform().map(at);
        Pages.back() << (QRectF(QPointF(), Page).contains(onPage) ? item.text() : "outside: " + item.text());
    }
    Type type() const override { return User; }

    std::vector<QStringList> Pages;
    int Pictures = 0;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return Page.width();
        case PdmHeight:
            return Page.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The same resolution as the report's, so sizes based on it fit the page above.
            return TReportWindow::PrintResolution;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            // This metric is the pixel ratio times a fixed scale, so returning the scale itself
            // means a ratio of 1.
            return devicePixelRatioFScale();
        default:
            return 1;
        }
    }
};

// No two lines of a report are alike, so a lost, repeated or misplaced one shows up in the
// comparison.
QStringList Lines(int entry, int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QString("Entry %1 line %2").arg(entry).arg(line);
    return lines;
}

/// Entries of a picture and some lines of text, as the views give them.
std::vector<QStringList> Print(const std::vector<std::pair<QSize, int>>& entries)
{
    TReportWindow report(nullptr);
    int entry = 0;
    for (const auto& [pictureSize, lines] : entries) {
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        report.AddPicture(picture);
        report.AddText(Lines(++entry, lines));
        report.EndEntry();
    }
    TTextPages device;
    // The callback plays the part of a printer's new page and begins an empty list for the texts
    // that follow.
    EXPECT_TRUE(report.Print(device, TTextPages::Page, [&] { device.Pages.emplace_back(); }));
    // Each entry has one picture, which must be drawn once: not left out, and not cut into pieces
    // over two pages.
    EXPECT_EQ(device.Pictures, std::ssize(entries));
    return device.Pages;
}

TEST(Report, PagesKeepEveryLineOnceInOrderAndTheirNumbers)
{
    // The entries and the number of pages they must fill: small and large pictures with short
    // texts, texts longer than a page, and a tall picture followed by 150 lines.
    const struct {
        std::vector<std::pair<QSize, int>> Entries;
        std::size_t Pages;
    } cases[] = {
        {{{{64, 48}, 20}, {{2000, 1500}, 20}}, 2},
        {{{{2000, 1500}, 60}, {{2000, 1500}, 60}, {{2000, 1500}, 60}}, 6},
        {{{{300, 2000}, 150}}, 4},
    };
    for (const auto& [entries, pageCount] : cases) {
        const std::vector<QStringList> pages = Print(entries);
        QStringList expected;
        for (int entry = 0; entry < std::ssize(entries); ++entry)
            expected << Lines(entry + 1, entries[entry].second);
        QStringList printed;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            ASSERT_FALSE(pages[page].isEmpty());
            // The page number is the last text on its page and counts from 1. It is cut off below,
            // and what remains has to be the entries' lines alone; one placed off the page carries
            // the prefix "outside: " and fails the comparison.
            EXPECT_EQ(pages[page].back(), QString::number(page + 1));
            printed << pages[page].mid(0, pages[page].size() - 1);
        }
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(pages.size(), pageCount);
    }
}

} // namespace
} // namespace zr::host
