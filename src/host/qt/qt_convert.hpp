// Conversions between the port's plain values and Qt's: colours, fonts, alignment, boxes, text.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "host/geometry.hpp"

namespace zetra {

QColor to_qcolor(rgb colour, int opacity_percent = 100);
/// The typeface by family name, falling back through Qt's font matching to a sans serif face;
/// an empty face is the application's default typeface. The size is in pixels, at least 1.
QFont to_qfont(const font& f);
/// The horizontal alignment, centred vertically.
Qt::Alignment to_qalign(align a);
/// A box with negative sides made empty.
QRect to_qrect(const rect& box);
QString to_qstring(std::string_view text);
std::string to_std_string(const QString& text);

}  // namespace zetra
