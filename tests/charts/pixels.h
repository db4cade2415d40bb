// SPDX-License-Identifier: MIT
// Reading what a chart drew: one pixel, the whole picture as characters, a copy to look at.
#pragma once

#include <QImage>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "charts/canvas.h"
#include "core/item_list.h"
#include "list_of.h"

namespace statistika::charts {

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "(" << int{color.red} << ", " << int{color.green} << ", " << int{color.blue} << ")";
}

inline Color PixelAt(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
          static_cast<std::uint8_t>(qBlue(rgb))};
}

// The picture as rows of characters, one per pixel: '.' white, '#' black, then the given
// colours; '?' for any other colour.
inline std::vector<std::string> Map(const QImage& image,
                                    std::vector<std::pair<Color, char>> legend = {}) {
  legend.insert(legend.begin(), {{Colors::kWhite, '.'}, {Colors::kBlack, '#'}});
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      char symbol = '?';
      for (const auto& [color, character] : legend) {
        if (PixelAt(image, x, y) == color) {
          symbol = character;
          break;
        }
      }
      row += symbol;
    }
    rows.push_back(row);
  }
  return rows;
}

// Keeps a rendered chart in the build folder, for a person to look at.
void SavePicture(const QImage& image, const std::string& name);

}  // namespace statistika::charts
