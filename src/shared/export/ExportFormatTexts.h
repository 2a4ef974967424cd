#pragma once
// The words for the export formats (ExportFormats.h), in the user's language, each
// keyed by its row's id: the name a chooser shows, the file dialog's filter, and the
// lists of types and ids the command line names.
//   formatTitle(gedcom)      -> "GEDCOM for family-tree programs"
//   fileFilter(csv)          -> "CSV for spreadsheets (*.csv);;GEDCOM for family-tree programs (*.ged)"
//   newFileSuffix(csv)       -> ".csv"
//   formatSuffixesText()     -> ".ged or .csv"
//   formatIdsText()          -> "gedcom or csv"
//   formatChoicesText()      -> "gedcom (GEDCOM 5.5.1) or csv (CSV)"
//   formatsByTypeText()      -> "GEDCOM 5.5.1 for a .ged file, CSV for a .csv file"

#include <QString>

#include "core/export/ExportFormats.h"

namespace birth {

QString formatTitle(const ExportFormat& format);

// Every format's filter, `first` at the front, where the dialog starts.
QString fileFilter(const ExportFormat& first);

// The type a new file of `format` gets, with its dot.
QString newFileSuffix(const ExportFormat& format);

QString formatSuffixesText();
QString formatIdsText();
QString formatChoicesText();
// The format each type chooses when none is named.
QString formatsByTypeText();

} // namespace birth
