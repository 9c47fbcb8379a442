/*
 * Lays out two self-painted arrow buttons and passes their clicks on as `UpClick` and `DownClick`.
 * It keeps no value; whoever connects to the signals does the stepping.
 */
#include "platform/widgets/spin_button.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace zr {

namespace {

/// The style's own arrows vanish on a button this small.
class TArrowButton : public QToolButton {
public:
    TArrowButton(const char* name, double angle) : FAngle(angle)
    {
        setObjectName(name);
        setAccessibleName(name);
        // Emits `clicked` again and again while held, so each repeat is a step.
        setAutoRepeat(true);
        // A click leaves the keyboard focus where it was, for instance in an edit.
        setFocusPolicy(Qt::NoFocus);
        // The layout disregards the size hints and shares the fixed size out evenly.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
        painter.setRenderHint(QPainter::Antialiasing);
        // The arrow is drawn around the origin, so it turns about the button's centre.
        painter.translate(QRectF(rect()).center());
        painter.rotate(FAngle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().buttonText());
        painter.drawPolygon(QPolygonF({{0, -2}, {3.5, 2}, {-3.5, 2}}));
    }

private:
    double FAngle; ///< degrees clockwise from "up"
};

} // namespace

TGQSpinButton::TGQSpinButton(QWidget* parent, Qt::Orientation orientation) : QWidget(parent)
{
    const bool vertical = orientation == Qt::Vertical;
    auto* up = new TArrowButton("Up", vertical ? 0 : 90);
    auto* down = new TArrowButton("Down", vertical ? 180 : 270);
    connect(up, &QToolButton::clicked, this, &TGQSpinButton::UpClick);
    connect(down, &QToolButton::clicked, this, &TGQSpinButton::DownClick);

    // Right to left puts `up`, added first, on the right.
    auto* layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft, this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);

    const int height = QLineEdit().sizeHint().height();
    // An edit's height of 24 gives 16 by 24 if vertical, otherwise 32 by 24.
    setFixedSize(height * (vertical ? 2 : 4) / 3, height);
}

} // namespace zr
