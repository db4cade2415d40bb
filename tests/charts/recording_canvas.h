// SPDX-License-Identifier: MIT
// A canvas that writes down every call in order, one line each, so that a test can compare
// what a chart asked for with a table.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "charts/canvas.h"

namespace statistika::charts {

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 342, int height = 184) : width_(width), height_(height) {}

  const std::vector<std::string>& Calls() const { return calls_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetBrushColor(Color color) override { Record("Brush " + Text(color)); }
  void SetPenColor(Color color) override { Record("Pen " + Text(color)); }
  void SetPenStyle(PenStyle style) override {
    Record(style == PenStyle::Solid ? "PenStyle Solid" : "PenStyle Dash");
  }

  void Rectangle(int x1, int y1, int x2, int y2) override {
    Record("Rectangle " + Text(x1) + " " + Text(y1) + " " + Text(x2) + " " + Text(y2));
  }
  void MoveTo(int x, int y) override { Record("MoveTo " + Text(x) + " " + Text(y)); }
  void LineTo(int x, int y) override { Record("LineTo " + Text(x) + " " + Text(y)); }
  void TextOut(int x, int y, std::string_view text) override {
    Record("TextOut " + Text(x) + " " + Text(y) + " " + std::string(text));
  }
  // Every character as wide as a digit of the window's typeface; not written down, as the
  // measuring draws nothing.
  int TextWidth(std::string_view text) const override {
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
      return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuationBits;
    });
    return static_cast<int>(characters) * kCharacterWidth;
  }

  static constexpr int kCharacterWidth = 6;

 private:
  static std::string Text(int value) { return std::to_string(value); }
  static std::string Text(Color color) {
    return Text(color.red) + " " + Text(color.green) + " " + Text(color.blue);
  }
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  // UTF-8 continuation bytes are 10xxxxxx.
  static constexpr unsigned kContinuationMask = 0xC0;
  static constexpr unsigned kContinuationBits = 0x80;

  int width_;
  int height_;
  std::vector<std::string> calls_;
};

}  // namespace statistika::charts
