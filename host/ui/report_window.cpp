#include "host/ui/report_window.h"

#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace zr::host {

namespace {

/// In screen pixels, what the window shows of a picture at most.
constexpr QSizeF LargestPicture{600, 800};
constexpr int ParagraphGap = 6;
constexpr int EntryGap = 28;
constexpr QMarginsF PageMargins{15, 15, 15, 15}; ///< in mm

QPageLayout PrintLayout()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter};
}

/// Sizes in a text document's formats are pixels of this resolution, whatever device lays it out.
double DocumentResolution()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi) || !QGuiApplication::primaryScreen())
        return 96;
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

/// Each picture across the width of `page`, or as wide as the page's height lets it be.
void FitPictures(QTextDocument& document, QSizeF page, double pixelsPerFormatPixel)
{
    std::vector<std::pair<int, QTextImageFormat>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat format = fragment.fragment().charFormat().toImageFormat();
            if (format.isValid() && format.width() > 0 && format.height() > 0)
                pictures.emplace_back(fragment.fragment().position(), format);
        }
    }
    // Every picture takes one character.
    for (auto& [position, format] : pictures) {
        const QSizeF size = QSizeF(format.width(), format.height()).scaled(page, Qt::KeepAspectRatio);
        format.setWidth(size.width() / pixelsPerFormatPixel);
        format.setHeight(size.height() / pixelsPerFormatPixel);
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

struct TPrintedLine {
    const QTextLayout* Layout;
    int Index;
};

/// The lines that one page shows, and where its band starts in the document.
struct TPrintedPage {
    double Top = 0;
    std::vector<TPrintedLine> Lines;
};

/// Breaks the laid-out `document` into pages of `height` between two lines, so that every line, a picture's
/// included, is drawn whole on exactly one page and a search or a copy finds it once. A line that would cross the
/// foot of a page starts the next one, and a line taller than a page gets a page of its own.
std::vector<TPrintedPage> Paginate(const QTextDocument& document, double height)
{
    // The layout runs part by part as it is asked for; the size needs all of it.
    static_cast<void>(document.documentLayout()->documentSize());
    std::vector<TPrintedPage> pages(1);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QRectF line = layout->lineAt(index).rect().translated(layout->position());
            if (line.bottom() > pages.back().Top + height && !pages.back().Lines.empty())
                pages.push_back({line.top(), {}});
            pages.back().Lines.push_back({layout, index});
        }
    }
    return pages;
}

} // namespace

TReportWindow::TReportWindow(QWidget* parent) : QDialog(parent), FText(new QTextEdit)
{
    setObjectName("ReportWindow");
    setWindowTitle("Report");
    resize(680, 560);
    FText->setObjectName("ReportText");
    FText->setAcceptRichText(false);
    // Tables of figures are laid out in columns of characters.
    FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FText->setPlaceholderText("The report is empty. \"Add view to report\" in the File menu adds the active view.");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* save = buttons->addButton("&Save as PDF...", QDialogButtonBox::ActionRole);
    save->setObjectName("SaveReportButton");
    QPushButton* clear = buttons->addButton("C&lear", QDialogButtonBox::ResetRole);
    clear->setObjectName("ClearReportButton");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &TReportWindow::ChooseAndSave);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (Confirm("Remove everything from the report?")) {
            FText->clear();
            FPictures.clear();
        }
    });
    const auto enableButtons = [=, this] {
        save->setEnabled(!FText->document()->isEmpty());
        clear->setEnabled(save->isEnabled());
    };
    connect(FText, &QTextEdit::textChanged, this, enableButtons);
    enableButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText);
    layout->addWidget(buttons);
}

void TReportWindow::AddText(const QStringList& lines)
{
    if (!lines.isEmpty())
        NewParagraph().insertText(lines.join(QChar::LineSeparator), QTextCharFormat());
}

void TReportWindow::AddPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    const QUrl name(QString("picture:%1").arg(++FPictureCount));
    const QSizeF natural = picture.deviceIndependentSize();
    const QSizeF size = natural.scaled(natural.boundedTo(LargestPicture), Qt::KeepAspectRatio);
    // The window shows a smooth copy at the screen's resolution; the print takes the picture itself.
    const QSize onScreen = (size * devicePixelRatioF()).toSize();
    QImage shown = picture;
    if (onScreen.width() < picture.width()) {
        shown = picture.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(devicePixelRatioF());
    }
    FText->document()->addResource(QTextDocument::ImageResource, name, shown);
    FPictures[name] = picture;
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    NewParagraph().insertImage(format);
}

void TReportWindow::EndEntry()
{
    ++FEntryCount;
    FEntryEnded = true;
    FText->moveCursor(QTextCursor::End);
}

QTextCursor TReportWindow::NewParagraph()
{
    QTextBlockFormat format;
    format.setTopMargin(std::exchange(FEntryEnded, false) ? EntryGap : ParagraphGap);
    QTextCursor end(FText->document());
    end.movePosition(QTextCursor::End);
    if (!FText->document()->isEmpty())
        end.insertBlock(format);
    return end;
}

int TReportWindow::PictureWidth() const
{
    return PrintLayout().paintRectPixels(PrintResolution).width();
}

TStatus TReportWindow::SavePdf(const QString& path) const
{
    return WriteFileSafely(path, [this](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(windowTitle());
        writer.setResolution(PrintResolution);
        writer.setPageLayout(PrintLayout());
        const QSizeF page = writer.pageLayout().paintRectPixels(PrintResolution).size();
        return Print(writer, page, [&writer] { writer.newPage(); }) && file.pos() > 0;
    });
}

bool TReportWindow::Print(QPaintDevice& device, QSizeF page, const std::function<void()>& nextPage) const
{
    const std::unique_ptr<QTextDocument> document(FText->document()->clone());
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    const QFontMetricsF metrics(document->defaultFont(), &device);
    // The page number sits at the foot of the page, below the text, in a band of two lines.
    const QSizeF text(page.width(), page.height() - 2 * metrics.height());
    document->setPageSize(text);
    for (const auto& [name, picture] : FPictures.asKeyValueRange())
        document->addResource(QTextDocument::ImageResource, name, picture);
    FitPictures(*document, text, PrintResolution / DocumentResolution());
    // The new sizes would be laid out part by part, later, and the pages counted before the rest of the text.
    document->markContentsDirty(0, document->characterCount());

    // Lossless, so that no picture is compressed as a photograph would be.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setPen(Qt::black);
    const std::vector<TPrintedPage> pages = Paginate(*document, text.height());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (index > 0)
            nextPage();
        const TPrintedPage& shown = pages[index];
        painter.save();
        painter.translate(0, -shown.Top);
        for (const TPrintedLine& line : shown.Lines)
            line.Layout->lineAt(line.Index).draw(&painter, line.Layout->position());
        painter.restore();

        painter.setFont(document->defaultFont());
        painter.drawText(QRectF(QPointF(0, text.height()), QSizeF(page.width(), page.height() - text.height())),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(index + 1));
    }
    return painter.end();
}

void TReportWindow::ChooseAndSave() const
{
    if (const auto choice = AskSaveFile({"Save report", "PDF file|*.pdf", "report.pdf"}))
        ReportFailure(SavePdf(choice->Path));
}

} // namespace zr::host
