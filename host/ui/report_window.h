#pragma once

#include "api/messages.h"
#include "api/status.h"

#include <QDialog>
#include <QTextCursor>

class QTextEdit;

namespace zr::host {

/// The pictures and texts that the user collects from the views. Closing the window keeps them.
class TReportWindow final : public QDialog, public IZRReport {
public:
    explicit TReportWindow(QWidget* parent);

    void AddText(const QStringList& lines) override;
    void AddPicture(const QImage& picture) override;
    void EndEntry() override;

    /// Counts the entries ever added.
    int EntryCount() const { return FEntryCount; }
    TStatus SavePdf(const QString& path) const;

private:
    QTextCursor NewParagraph();
    void ChooseAndSave() const;

    QTextEdit* FText;
    int FEntryCount = 0;
    int FPictureCount = 0;
    bool FEntryEnded = false;
};

} // namespace zr::host
