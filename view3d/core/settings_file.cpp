/*
 * Carries view settings between a TView3DSettings and an ini file. Tables pair a section and a key
 * name with a pointer to the field they belong to. Saving and loading walk a table, and the type
 * of the field picks how its value becomes text or is read back. Loading changes the caller's
 * settings in place, one key at a time, so fields without a usable value keep what they held
 * before the call.
 */
#include "view3d/core/settings_file.h"

#include "platform/system/ansi_text.h"
#include "platform/system/ini_file.h"
#include "platform/system/numbers.h"

#include <cmath>
#include <limits>
#include <span>
#include <variant>

namespace zr::view3d {

namespace {

// One pointer-to-member type for each listed field type. Arrays of different lengths are different
// types, so a text field of a new length needs its own entry before a table row for it compiles.
template <class... Types>
using TMemberOf = std::variant<Types TView3DSettings::*...>;

struct TKey {
    const char* Section;
    const char* Name;
    TMemberOf<bool, std::uint8_t, std::uint16_t, TSurfaceDrawType, float, TColor, char[30], char[50]> Member;
};

// Both saving and loading use this table, so a row added here is written and read alike. The names
// are the file format: after a rename, the value under the old name in existing files is no longer
// read. Names such as "Ambient" occur in two sections, so only section and name together identify
// a field.
constexpr TKey SettingsKeys[] = {
    {"Light", "Enabled", &TView3DSettings::LightEnabled},
    {"Light", "Tilt", &TView3DSettings::LightTilt},
    {"Light", "Orientation", &TView3DSettings::LightOrientation},
    {"Light", "Distance", &TView3DSettings::LightDistance},
    {"Light", "Directional", &TView3DSettings::LightDirectional},
    {"Light", "Ambient", &TView3DSettings::LightAmbient},
    {"Light", "Diffuse", &TView3DSettings::LightDiffuse},
    {"Light", "Specular", &TView3DSettings::LightSpecular},
    {"Light", "BackgroundColor", &TView3DSettings::BackgroundColor},
    {"Material", "Ambient", &TView3DSettings::MaterialAmbient},
    {"Material", "Diffuse", &TView3DSettings::MaterialDiffuse},
    {"Material", "Specular", &TView3DSettings::MaterialSpecular},
    {"Material", "Emission", &TView3DSettings::MaterialEmission},
    {"Material", "Shininess", &TView3DSettings::Shininess},
    {"Material", "SingleColorMaterial", &TView3DSettings::SingleColorMaterial},
    {"Material", "ColorMap", &TView3DSettings::ColorMap},
    {"View", "CameraTilt", &TView3DSettings::CameraTilt},
    {"View", "CameraOrientation", &TView3DSettings::CameraOrientation},
    {"View", "CameraDistance", &TView3DSettings::CameraDistance},
    {"View", "PerspectiveProjection", &TView3DSettings::PerspectiveProjection},
    {"View", "PerspectiveAngle", &TView3DSettings::PerspectiveAngle},
    {"Draw", "SurfaceTypeDrawStill", &TView3DSettings::SurfaceTypeDrawStill},
    {"Draw", "SurfaceTypeDrawMoving", &TView3DSettings::SurfaceTypeDrawMoving},
    {"Draw", "SurfaceSimplificationStill", &TView3DSettings::SurfaceSimplificationStill},
    {"Draw", "SurfaceSimplificationMoving", &TView3DSettings::SurfaceSimplificationMoving},
    {"Draw", "SurfaceScale", &TView3DSettings::SurfaceScale},
    {"Draw", "GridStep", &TView3DSettings::GridStep},
    {"Draw", "GridLineWidth", &TView3DSettings::GridLineWidth},
    {"Draw", "GridColor", &TView3DSettings::GridColor},
    {"Draw", "DrawAxis", &TView3DSettings::DrawAxis},
    {"Draw", "AxisColor", &TView3DSettings::AxisColor},
    {"Draw", "DrawLabels", &TView3DSettings::DrawLabels},
    {"Draw", "LabelsColor", &TView3DSettings::LabelsColor},
    {"Draw", "LabelFontName", &TView3DSettings::LabelFontName},
    {"Draw", "LabelFontSize", &TView3DSettings::LabelFontSize},
    {"Draw", "LabelFontBold", &TView3DSettings::LabelFontBold},
    {"Draw", "LabelFontItalic", &TView3DSettings::LabelFontItalic},
    {"Draw", "DrawZLabels", &TView3DSettings::DrawZLabels},
    {"Draw", "DrawBlockStyle", &TView3DSettings::DrawBlockStyle},
    {"Draw", "BlockColor", &TView3DSettings::BlockColor},
    {"Draw", "DrawInfo", &TView3DSettings::DrawInfo},
    {"Draw", "InfoColor", &TView3DSettings::InfoColor},
    {"Draw", "InfoFontName", &TView3DSettings::InfoFontName},
    {"Draw", "InfoFontSize", &TView3DSettings::InfoFontSize},
    {"Draw", "InfoFontBold", &TView3DSettings::InfoFontBold},
    {"Draw", "InfoFontItalic", &TView3DSettings::InfoFontItalic},
};

// The background comes from "Emission" of the light here, but from "BackgroundColor" in the table
// above. The colour map and the single-colour switch have no row, so loading a material leaves
// them alone.
constexpr TKey MaterialKeys[] = {
    {"Material", "Ambient", &TView3DSettings::MaterialAmbient},
    {"Material", "Diffuse", &TView3DSettings::MaterialDiffuse},
    {"Material", "Specular", &TView3DSettings::MaterialSpecular},
    {"Material", "Emission", &TView3DSettings::MaterialEmission},
    {"Material", "Shininess", &TView3DSettings::Shininess},
    {"Light", "Ambient", &TView3DSettings::LightAmbient},
    {"Light", "Diffuse", &TView3DSettings::LightDiffuse},
    {"Light", "Specular", &TView3DSettings::LightSpecular},
    {"Light", "Emission", &TView3DSettings::BackgroundColor},
};

template <class T>
QString ValueText(const T& value)
{
    // Flags, small integers and the draw type are all written as plain numbers, so true becomes
    // "1", and renumbering the draw types would change what saved files mean. Fifteen digits are
    // more than the nine that a float needs to come back unchanged.
    if constexpr (std::is_array_v<T>)
        return FixedText(value);
    else if constexpr (std::is_same_v<T, TColor>)
        return QString::asprintf("%d;%d;%d", value.Red(), value.Green(), value.Blue());
    else if constexpr (std::is_same_v<T, float>)
        return QString::number(value, 'g', 15);
    else
        return QString::number(static_cast<int>(value));
}

/// Integers keep their low bits.
template <class T>
void ReadValue(const QString& text, T& value)
{
    if constexpr (std::is_array_v<T>) {
        SetFixedText(value, text);
    } else if constexpr (std::is_same_v<T, TColor>) {
        // The present colour is the fallback, so malformed text changes nothing.
        value = ParseColor(text, value);
    } else if constexpr (std::is_same_v<T, float>) {
        // The range is tested before the cast, since converting a double beyond a float's range is
        // undefined: 1e39 leaves the field as it is. The comparison is also false for NaN.
        if (const auto real = ParseReal(text); real && std::abs(*real) <= std::numeric_limits<float>::max())
            value = static_cast<float>(*real);
    } else if (const auto integer = ParseInt(text)) {
        // 300 read into a byte becomes 44, while a flag turns true for any number but 0.
        value = static_cast<T>(*integer);
    }
}

TStatus LoadKeys(const QString& path, std::span<const TKey> keys, TView3DSettings& settings)
{
    const TIniFile file(path);
    for (const TKey& key : keys) {
        // Text fields take whatever string they are given, so this skip is what keeps a missing
        // key from replacing the present text.
        if (!file.ValueExists(key.Section, key.Name))
            continue;
        const QString text = file.ReadString(key.Section, key.Name);
        // The visitor receives the pointer with its exact type, from which ReadValue deduces the
        // type of the field, including an array's length.
        std::visit([&](auto member) { ReadValue(text, settings.*member); }, key.Member);
    }
    return file.ReadStatus();
}

} // namespace

TColor ParseColor(const QString& text, TColor fallback)
{
    const QStringList parts = text.split(';');
    // "10;20" has two parts and "1;2;3;" has four, the last one empty; both give the fallback.
    if (parts.size() != 3)
        return fallback;
    const auto red = ParseInt(parts[0]);
    const auto green = ParseInt(parts[1]);
    const auto blue = ParseInt(parts[2]);
    // One unreadable part rejects the whole colour, so old and new components never mix.
    return red && green && blue ? TColor(*red, *green, *blue) : fallback;
}

TStatus SaveSettingsFile(const QString& path, const TView3DSettings& settings)
{
    TIniFile file(path);
    for (const TKey& key : SettingsKeys) {
        const QString text = std::visit([&](auto member) { return ValueText(settings.*member); }, key.Member);
        file.WriteString(key.Section, key.Name, text);
    }
    // The result is the status of this step alone; the loop above reports nothing.
    return file.Save();
}

TStatus LoadSettingsFile(const QString& path, TView3DSettings& settings)
{
    return LoadKeys(path, SettingsKeys, settings);
}

QString MaterialName(const QString& path)
{
    return TIniFile(path).ReadString("Material", "Name", "Unknown");
}

TStatus LoadMaterialFile(const QString& path, TView3DSettings& settings)
{
    return LoadKeys(path, MaterialKeys, settings);
}

} // namespace zr::view3d
