#pragma once

#include "api/types.h"

#include <QToolButton>

namespace zr {

/// Shows a colour; a click opens the colour dialog.
class TGQColorButton : public QToolButton {
    Q_OBJECT

public:
    explicit TGQColorButton(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    /// Raises nothing.
    void SetColor(TColor color);

    /// Opens the colour dialog (a `QColorDialog`), as a click does.
    void Execute();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user chose another colour.
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FColor = clBlack;
};

} // namespace zr
