#pragma once
// A chart on paper and in files: printed on one page, as large as it fits, or saved
// as a PDF page of its own size, an SVG drawing or a PNG picture at twice its size
// on screen. Either way it is drawn in the application's standard
// palette, dark text on a light ground, whatever the screen's.

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <span>

#include "ui/print/RecordPrinter.h"

class QGraphicsScene;
class QPrinter;

namespace birth {

enum class PictureFormat { Pdf, Svg, Png };

struct PictureFormatRow {
    PictureFormat format;
    const char* suffix; // with its dot: ".pdf"
    const char* filter; // the save dialog's file filter: "PDF (*.pdf)"
};

std::span<const PictureFormatRow> pictureFormats();
// Every format's filter, for a dialog that offers them all: "PDF (*.pdf);;SVG (*.svg);;PNG (*.png)".
QString pictureFilters();
// The format whose suffix `path` ends in, in any case: "years.PNG" -> Png; nullopt for "years" or
// "years.txt".
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// False when the file cannot be written.
// `title` names the drawing inside a PDF or SVG file.
bool saveChartPicture(QGraphicsScene& chart, PictureFormat format, const QString& path, const QString& title);
PrintResult printChart(QGraphicsScene& chart, QPrinter& printer);

} // namespace birth
