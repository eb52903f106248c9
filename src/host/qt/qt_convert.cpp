#include "host/qt/qt_convert.hpp"

#include <QApplication>
#include <algorithm>

namespace zetra {

QColor to_qcolor(rgb colour, int opacity_percent) {
  QColor c(static_cast<int>((colour >> 16) & 0xff), static_cast<int>((colour >> 8) & 0xff),
           static_cast<int>(colour & 0xff));
  c.setAlpha(std::clamp(opacity_percent, 0, 100) * 255 / 100);
  return c;
}

namespace {

// The faces the screens name, each with faces of the same metrics: the layout's sizes were made
// for them, and a wider fallback cuts a 7-character cell. Liberation Sans (fonts-liberation) and
// Arimo have Helvetica's and Arial's widths.
QStringList families_for(const QString& face) {
  if (face == QLatin1String("Helvetica")) {
    return {face, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Arial")};
  }
  return {face};
}

}  // namespace

QFont to_qfont(const font& f) {
  QFont q = QApplication::font();
  if (!f.face.empty()) {
    q.setFamilies(families_for(to_qstring(f.face)));
    // A face the desktop lacks altogether falls back to the nearest sans serif.
    q.setStyleHint(QFont::SansSerif);
  }
  q.setPixelSize(std::max(f.size, 1));
  q.setBold(f.bold);
  return q;
}

Qt::Alignment to_qalign(align a) {
  switch (a) {
    case align::left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case align::right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case align::centre:
      break;
  }
  return Qt::AlignCenter;
}

QRect to_qrect(const rect& box) {
  return {box.x, box.y, std::max(box.width, 0), std::max(box.height, 0)};
}

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std_string(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace zetra
