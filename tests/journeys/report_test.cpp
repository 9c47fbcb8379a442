#include "tests/journeys/journey.h"

#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace zr::test {
namespace {

struct TPdfImage {
    int Width = 0;
    int Height = 0;
    QString Filter;
};

/// The pictures of a PDF file, as its image objects describe them.
std::vector<TPdfImage> PdfImages(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return {};
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression image(R"(/Subtype /Image\s+/Width (\d+)\s+/Height (\d+)[^>]*?/Filter /(\w+))");
    std::vector<TPdfImage> images;
    for (const QRegularExpressionMatch& match : image.globalMatch(content))
        images.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3)});
    return images;
}

TEST(Report, PicturesAreDrawnForPrintAndTheTablesKeepTheirColumns)
{
    TJourney bed({"zrv2d", "zrplt", "zrv3d", "zrhstgrm"});
    IZRDataField* field = bed.AddMatrix({.Nx = 256, .Ny = 256});
    bed.Select(field, TSelectionType::Point, {{3, 4}, {200, 100}});
    TForm& view = bed.ActiveWindow();
    bed.Trigger("File/Add view to report");
    for (const char* window : {"View/View 3D", "View/Histogram"}) {
        bed.Activate(view);
        bed.Trigger(window);
        Settle();
        bed.Trigger("File/Add view to report");
    }

    auto& text = bed.Find<QTextEdit>("ReportText");
    EXPECT_TRUE(QFontInfo(text.font()).fixedPitch()) << "the node table is laid out in columns of characters";
    EXPECT_THAT(text.toPlainText().toStdString(), testing::HasSubstr("2  200 155 "));

    bed.ExpectFile(bed.Path("report.pdf"));
    Click(bed.Find<QPushButton>("SaveReportButton"));
    const std::vector<TPdfImage> images = PdfImages(bed.Path("report.pdf"));
    ASSERT_EQ(images.size(), 3U);
    for (const TPdfImage& image : images) {
        // Across the 509 points between an A4 page's margins at 300 pixels an inch: drawn again, as the windows'
        // own few hundred pixels would not give it.
        EXPECT_GE(image.Width, 2120);
        EXPECT_EQ(image.Filter, "FlateDecode");
    }
}

} // namespace
} // namespace zr::test
