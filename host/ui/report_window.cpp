#include "host/ui/report_window.h"

#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextEdit>

namespace zr::host {

namespace {

/// In screen pixels: what an A4 page holds within its margins.
constexpr QSizeF LargestPicture{600, 800};
constexpr int ParagraphGap = 6;
constexpr int EntryGap = 28;

} // namespace

TReportWindow::TReportWindow(QWidget* parent) : QDialog(parent), FText(new QTextEdit)
{
    setObjectName("ReportWindow");
    setWindowTitle("Report");
    resize(680, 560);
    FText->setObjectName("ReportText");
    FText->setAcceptRichText(false);
    FText->setPlaceholderText("The report is empty. \"Add view to report\" in the File menu adds the active view.");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* save = buttons->addButton("&Save as PDF...", QDialogButtonBox::ActionRole);
    save->setObjectName("SaveReportButton");
    QPushButton* clear = buttons->addButton("C&lear", QDialogButtonBox::ResetRole);
    clear->setObjectName("ClearReportButton");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &TReportWindow::ChooseAndSave);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (Confirm("Remove everything from the report?"))
            FText->clear();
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
    FText->document()->addResource(QTextDocument::ImageResource, name, picture);

    const QSizeF natural = picture.deviceIndependentSize();
    const QSizeF size = natural.scaled(natural.boundedTo(LargestPicture), Qt::KeepAspectRatio);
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

TStatus TReportWindow::SavePdf(const QString& path) const
{
    return WriteFileSafely(path, [this](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(windowTitle());
        writer.setPageSize(QPageSize::A4);
        writer.setPageMargins({});
        writer.setResolution(300);
        FText->document()->print(&writer);
        return file.pos() > 0;
    });
}

void TReportWindow::ChooseAndSave() const
{
    if (const auto choice = AskSaveFile({"Save report", "PDF file|*.pdf", "report.pdf"}))
        ReportFailure(SavePdf(choice->Path));
}

} // namespace zr::host
