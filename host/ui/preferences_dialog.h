#pragma once

#include <QDialog>

#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zr::host {

class TFrameRegistry;
class TTexts;

/// The choice of language and the modules' preference pages, which it borrows while it lives.
class TPreferencesDialog final : public QDialog {
public:
    TPreferencesDialog(const TFrameRegistry& pages, const TTexts& texts,
                       std::function<void(const QString&)> setLanguage);

    /// By its place in the registry.
    void SelectPage(int index);
    void done(int result) override;

private:
    QWidget* MakeGeneralPage();
    QTreeWidgetItem* ItemFor(const QString& path);
    void AddPage(QTreeWidgetItem& item, const QString& caption, QWidget* page);
    void ShowItem(const QTreeWidgetItem* item);
    void Apply();

    const TFrameRegistry& FPages;
    const TTexts& FTexts;
    std::function<void(const QString&)> FSetLanguage;
    QTreeWidget* FTree;
    QLabel* FHeading;
    QStackedWidget* FStack;
    QComboBox* FLanguage;
    std::map<QString, QTreeWidgetItem*> FItems;
};

} // namespace zr::host
