#pragma once
// Colours as the data model keeps them: a number with red in the low byte
// (0xFF0000 is blue), the conversions to and from its parts and the named
// colours the windows use. The widget kit turns one into a QColor (qvColor).

#include <QtGlobal>

namespace QvRuntime {

using QvColour = quint32;
constexpr QvColour rgbColour(int r, int g, int b)
{
    return static_cast<QvColour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int colourRed(QvColour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int colourGreen(QvColour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colourBlue(QvColour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace QvRuntime

namespace QvColours {
using QvRuntime::QvColour;
using QvRuntime::rgbColour;

constexpr QvColour Black = rgbColour(0, 0, 0);
constexpr QvColour White = rgbColour(255, 255, 255);
constexpr QvColour Red = rgbColour(255, 0, 0);
constexpr QvColour Yellow = rgbColour(255, 255, 0);
constexpr QvColour Green = rgbColour(0, 255, 0);
constexpr QvColour Cyan = rgbColour(0, 255, 255);
constexpr QvColour Blue = rgbColour(0, 0, 255);
constexpr QvColour Magenta = rgbColour(255, 0, 255);
constexpr QvColour Grey = rgbColour(128, 128, 128);
constexpr QvColour Silver = rgbColour(192, 192, 192);
constexpr QvColour DarkGreen = rgbColour(0, 128, 0);
constexpr QvColour DarkBlue = rgbColour(0, 0, 192);
constexpr QvColour Navy = rgbColour(0, 0, 128);
constexpr QvColour Maroon = rgbColour(128, 0, 0);
constexpr QvColour LightOrange = rgbColour(255, 224, 192);
constexpr QvColour InfoYellow = rgbColour(255, 255, 225);
constexpr QvColour LightYellow = rgbColour(255, 255, 192);
constexpr QvColour LightGreen = rgbColour(192, 255, 192);
constexpr QvColour Orange = rgbColour(255, 192, 128);

} // namespace QvColours
