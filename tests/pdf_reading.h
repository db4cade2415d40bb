// SPDX-License-Identifier: MIT
// A PDF read back as a person would see it, through poppler's tools: pdfinfo for the page
// count, pdftotext for the text of a page, pdftoppm for a page as pixels. A missing tool fails
// the test that needs it and says how to install it.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace statistika {

// The page count; nothing when pdfinfo cannot read the file.
std::optional<int> PdfPageCount(const QString& path);

// The document's title as pdfinfo reads it; nothing when pdfinfo cannot read the file.
std::optional<QString> PdfTitle(const QString& path);

// The text of one page (1-based) as pdftotext lays it out (-layout): columns side by side on
// their lines. Nothing when the page cannot be read.
std::optional<QString> PdfPageText(const QString& path, int page);

// The page rendered at dotsPerInch, antialiased as a viewer shows it; a null image on failure.
QImage PdfPageImage(const QString& path, int page, int dotsPerInch);

}  // namespace statistika
