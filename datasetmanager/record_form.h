#pragma once

#include <QLineEdit>

#include <functional>
#include <span>
#include <vector>

class QComboBox;

namespace zr::datasetmanager {

/// The controls for the members of one stored record. Only what the user changed is written back, so
/// that every other member keeps its exact bytes.
class TRecordForm {
public:
    /// Each makes a control for a member, which must outlive the form.
    QLineEdit* AddText(const QString& name, std::span<char> member);
    QLineEdit* AddReal(const QString& name, float& member);
    QComboBox* AddChoice(const QString& name, const QStringList& items, std::uint8_t& member);

    /// From the members into the controls.
    void Show() const;
    /// Answers whether a member changed.
    bool Store() const;

private:
    struct TBinding {
        std::function<void()> Show;
        std::function<bool()> Store;
    };

    void Add(TBinding binding);

    std::vector<TBinding> FBindings;
};

/// A value that can be selected and copied, but not changed.
QLineEdit* ReadOnlyEdit(const QString& name, const QString& text);

} // namespace zr::datasetmanager
