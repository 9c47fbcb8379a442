#pragma once

#include "afmclient/parameters/groups.h"
#include "api/types.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"
#include "platform/widgets/slider.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Small makers of the controls from which the client's windows are laid out. A layout gives them their parent.

namespace zr::afmclient {

/// Side by side, without margins.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets);

/// A group box around `content`, which gets the panel's narrow margins.
QGroupBox* NewGroup(const QString& title, QLayout* content);

TGQEdit* NewEdit(const QString& name, TRange limits, double value, TGQEdit::TKind kind = TGQEdit::TKind::Integer);

/// Shows what is computed or reported, and takes no entry.
QLineEdit* NewReadout(const QString& name, const QString& text = "0");

/// A grid with the panel's spacing, for `AddField`.
QGridLayout* NewFieldGrid();
/// Puts a caption and its control into the grid's left (0) or right (1) half, and answers the caption.
QLabel* AddField(QGridLayout& grid, int row, int half, const QString& caption, QWidget* control);

/// With one of the module's icons.
QToolButton* NewToolButton(const QString& name, const QString& icon, const QString& hint);

/// A drop-down list that the wheel changes only while it has the focus, so that scrolling the panel
/// changes nothing in the instrument.
QComboBox* NewComboBox(const QString& name, TValueNames items = {});

/// An upright slider under its edit and spin button. They are named "sld", "ed" and "btn" followed by `stem`.
struct TSliderColumn {
    TSliderColumn(const QString& stem, const QString& caption, TRange range);

    /// Of slider and edit, with ten ticks. An empty range, as of limits that have not arrived, is ignored.
    void SetRange(TRange range) const;

    TGQSlider* Slider;
    TGQEdit* Edit;
    /// Holds the others.
    QWidget* Column;
};

/// "STOP" while a process runs, else `idleCaption`, each with its picture.
void ShowRunState(QAbstractButton& button, bool running, const QString& idleCaption);

} // namespace zr::afmclient
