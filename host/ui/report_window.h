#pragma once

#include "api/messages.h"
#include "api/status.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QTextCursor>
#include <QUrl>

#include <functional>

class QTextEdit;

namespace zr::host {

/// The pictures and texts that the user collects from the views. Closing the window keeps them.
class TReportWindow final : public QDialog, public IZRReport {
public:
    explicit TReportWindow(QWidget* parent);

    void AddText(const QStringList& lines) override;
    void AddPicture(const QImage& picture) override;
    void EndEntry() override;
    /// Where a picture fills the page's width at `PrintResolution`.
    int PictureWidth() const override;

    /// Counts the entries ever added.
    int EntryCount() const { return FEntryCount; }
    /// A4 pages with the pictures across the width, lossless, as many pixels as the print takes.
    TStatus SavePdf(const QString& path) const;
    /// Lays the report out on pages of `page` pixels of `device`, numbers them at their foot, and draws them one
    /// after another, calling `nextPage` between two. False when the device cannot be painted on.
    bool Print(QPaintDevice& device, QSizeF page, const std::function<void()>& nextPage) const;

    static constexpr int PrintResolution = 300;

private:
    QTextCursor NewParagraph();
    void ChooseAndSave() const;

    QTextEdit* FText;
    int FEntryCount = 0;
    int FPictureCount = 0;
    /// As the views drew them, by their names in the text.
    QHash<QUrl, QImage> FPictures;
    bool FEntryEnded = false;
};

} // namespace zr::host
