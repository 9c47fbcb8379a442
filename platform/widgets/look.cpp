/*
 * Sets the style and then a palette, built from one face colour and refined role by role.
 */
#include "platform/widgets/look.h"

#include "api/types.h"

#include <QApplication>
#include <QPalette>

namespace zr {

void ApplyLook()
{
    QApplication::setStyle("Fusion");

    const QColor face = clBtnFace.ToQColor();
    QPalette palette(face, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF7, 0xF9));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xB7));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1F, 0x5F, 0xA7));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    // `setColor` without a group writes to all groups, so the disabled entries must come after the
    // general ones, or white would replace the face colour here.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    QApplication::setPalette(palette);
}

} // namespace zr
