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
    TJourney bed({"zrv2d", "zrplt"});
    IZRDataField* field = bed.AddMatrix({.Nx = 256, .Ny = 256});
    bed.Select(field, TSelectionType::Point, {{3, 4}, {200, 100}});
    bed.Trigger("File/Add view to report");

    auto& text = bed.Find<QTextEdit>("ReportText");
    EXPECT_TRUE(QFontInfo(text.font()).fixedPitch()) << "the node table is laid out in columns of characters";
    EXPECT_THAT(text.toPlainText().toStdString(), testing::HasSubstr("2  200 155 "));

    bed.ExpectFile(bed.Path("report.pdf"));

    Click(bed.Find<QPushButton>("SaveReportButton"));
    const std::vector<TPdfImage> images = PdfImages(bed.Path("report.pdf"));
    ASSERT_EQ(images.size(), 1U);
    // Across the 509 points between an A4 page's margins at 300 pixels an inch, in place of the window's 393.
    EXPECT_GE(images[0].Width, 2120);
    EXPECT_EQ(images[0].Filter, "FlateDecode");
}

} // namespace
} // namespace zr::test
