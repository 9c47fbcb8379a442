#pragma once

#include <QByteArray>
#include <QString>

#include <span>

namespace zr {

/// The windows-1251 text in `bytes`, up to the first zero or the end.
QString FromAnsi(QByteArrayView bytes);

/// `text` in windows-1251, without a zero. A character that the code page lacks becomes "?".
QByteArray ToAnsi(QStringView text);

/// Text from a file: UTF-8, with or without a byte-order mark, or else windows-1251.
QString FromFileText(QByteArrayView bytes);

/// The text in a fixed-size member of a stored record, such as `TSPMAxisInfo::Unit`.
inline QString FixedText(std::span<const char> member)
{
    return FromAnsi(QByteArrayView(member.data(), std::ssize(member)));
}

/// Fills a fixed-size member with `text`, cut so that a zero ends it, and pads it with zeros.
void SetFixedText(std::span<char> member, const QString& text);

} // namespace zr
