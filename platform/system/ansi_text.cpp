#include "platform/system/ansi_text.h"

#include <QStringConverter>

#include <algorithm>

namespace zr {

namespace {

constexpr char CodePage[] = "windows-1251";
constexpr QChar GreekMu = u'\u03BC';
constexpr QChar MicroSign = u'\u00B5';

} // namespace

QString FromAnsi(QByteArrayView bytes)
{
    const QByteArrayView text(bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0'));
    if (std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; }))
        return QString::fromLatin1(text);
    return QStringDecoder(CodePage).decode(text);
}

QByteArray ToAnsi(QStringView text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x80; }))
        return text.toLatin1();
    // The two look alike and keyboards give either, but the code page has only the micro sign.
    QByteArray bytes = QStringEncoder(CodePage).encode(text.toString().replace(GreekMu, MicroSign));
    return bytes.replace('\x1A', '?');
}

QString FromFileText(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString(QStringDecoder(QStringDecoder::Utf8).decode(bytes)) : FromAnsi(bytes);
}

void SetFixedText(std::span<char> member, const QString& text)
{
    std::ranges::fill(member, '\0');
    std::ranges::copy(ToAnsi(text).left(std::max<qsizetype>(std::ssize(member) - 1, 0)), member.begin());
}

} // namespace zr
