// SPDX-License-Identifier: MIT
#include "charts/chart_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "charts/chart_geometry.h"
#include "charts/raster_canvas.h"
#include "charts/value_chart.h"
#include "core/statistics.h"
#include "pixels.h"

namespace statistika::charts {
namespace {

core::Statistics Figures(double maximum, double mean) {
  core::Statistics stats;
  stats.Maximum = maximum;
  stats.Mean = mean;
  return stats;
}

// The value chart of three items: bars 100 and 50 pixels high and one 12 below the axis.
ChartDrawing ThreeItems() {
  return [](Canvas& canvas) { DrawValueChart(canvas, ListOf({4, 2, -0.5}), Figures(4, 1.5)); };
}

TEST(ChartPicture, ScaleOneIsTheRasterAndOthersGrowThePixels) {
  RasterCanvas raster(kSurfaceWidth, kSurfaceHeight);
  ThreeItems()(raster);
  EXPECT_EQ(ChartImage(ThreeItems(), 1), raster.Image());

  struct SizeRow {
    double scale;
    int width, height;
  };
  for (const SizeRow& row :
       {SizeRow{2, 684, 368}, SizeRow{1.5, 513, 276}, SizeRow{1.25, 428, 230}}) {
    const QImage image = ChartImage(ThreeItems(), row.scale);
    EXPECT_EQ(image.size(), QSize(row.width, row.height)) << row.scale;
    EXPECT_EQ(image.devicePixelRatio(), row.scale);
  }
}

TEST(ChartPicture, PngIsFourTimesTheSurfaceOnWhite) {
  QImage image;
  ASSERT_TRUE(image.loadFromData(ChartPng(ThreeItems()), "PNG"));
  SavePicture(image, "value_chart_png");
  EXPECT_EQ(image.size(), QSize(1368, 736));
  // The frame is 4 pixels wide, the ground within it white.
  EXPECT_EQ(PixelAt(image, 3, 100), Colors::kBlack);
  EXPECT_EQ(PixelAt(image, 4, 100), Colors::kWhite);
  EXPECT_EQ(PixelAt(image, 1364, 735), Colors::kBlack);
  // Bar 1 from x = 33 to 36, y = 50 to 150, its fill green.
  EXPECT_EQ(PixelAt(image, 4 * 33 + 3, 4 * 100), Colors::kBlack);
  EXPECT_EQ(PixelAt(image, 4 * 33 + 4, 4 * 100), Colors::kGreen);
  EXPECT_EQ(PixelAt(image, 4 * 36 - 5, 4 * 100), Colors::kGreen);
  EXPECT_EQ(PixelAt(image, 4 * 36 - 4, 4 * 100), Colors::kBlack);
  EXPECT_EQ(PixelAt(image, 4 * 36, 4 * 100), Colors::kBlack);  // bar 2's left side
}

// What an SVG reader sees: the root's size, and the shapes and texts with the fill they get
// from the groups around them.
struct SvgContent {
  std::map<std::string, std::string> root;
  std::vector<std::map<std::string, std::string>> rects;
  std::vector<std::string> texts;
};

SvgContent ReadSvg(const QByteArray& svg) {
  SvgContent content;
  QXmlStreamReader reader(svg);
  std::vector<std::string> fills{"none"};
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement() && reader.name() == u"g") fills.pop_back();
    if (!reader.isStartElement()) continue;
    std::map<std::string, std::string> attributes;
    for (const QXmlStreamAttribute& a : reader.attributes()) {
      attributes[a.name().toString().toStdString()] = a.value().toString().toStdString();
    }
    const std::string fill = attributes.contains("fill") ? attributes["fill"] : fills.back();
    if (reader.name() == u"svg") {
      content.root = attributes;
    } else if (reader.name() == u"g") {
      fills.push_back(fill);
    } else if (reader.name() == u"rect") {
      attributes["fill"] = fill;
      content.rects.push_back(attributes);
    } else if (reader.name() == u"text") {
      content.texts.push_back(reader.readElementText().toStdString());
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return content;
}

TEST(ChartPicture, SvgHasTheBarsAsShapesAndTheLabelsAsText) {
  const QByteArray bytes = ChartSvg(ThreeItems());
  // An SVG reader takes it at the surface's size.
  const QSvgRenderer renderer(bytes);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 342, 184));

  const SvgContent svg = ReadSvg(bytes);
  EXPECT_EQ(svg.root.at("viewBox"), "0 0 342 184");

  // Each bar's outline runs along its outermost pixels: the rectangle of its corners inset by
  // half a pixel.
  std::vector<std::string> bars;
  for (const auto& rect : svg.rects) {
    if (rect.at("fill") != "#008000") continue;
    bars.push_back(rect.at("x") + " " + rect.at("y") + " " + rect.at("width") + " " +
                   rect.at("height"));
  }
  EXPECT_EQ(bars,
            (std::vector<std::string>{"33.5 50.5 2 99", "36.5 100.5 2 49", "39.5 150.5 2 11"}));
  EXPECT_EQ(svg.texts, (std::vector<std::string>{"max = 4", "A-průměr = 1.5", "0", "3", "0"}));
}

}  // namespace
}  // namespace statistika::charts
