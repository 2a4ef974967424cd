#pragma once
// Printing records two to a page, each drawn as the record panel shows it: the
// window's title, then the fifteen captions right-aligned on a column 2.5 inches
// from the left and the values beside them, in black. A value wider than the page
// wraps to the right of its caption, and the rows below it move down.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <cstddef>
#include <functional>

#include "shared/text/RecordRowTexts.h"

class QPainter;
class QPrinter;

namespace birth {

// How a print job ended.
enum class PrintResult {
    Printed,
    NotStarted,  // the printer could not be started
    NoNewPage,   // the printer could not start a new page
    NotFinished, // the printer reported an error while finishing the document
};

class RecordPrinter {
    Q_DECLARE_TR_FUNCTIONS(birth::RecordPrinter)

  public:
    // The fonts are the record panel's; the page takes them two points larger.
    RecordPrinter(const QString& title, const QFont& captionFont, const QFont& valueFont);

    // Prints `count` records on `printer`, the first of each page on its upper half,
    // record i with the texts `rowsOf(i)`.
    PrintResult print(QPrinter& printer, std::size_t count,
                      const std::function<RecordRowTexts(std::size_t)>& rowsOf) const;

    // Why a job that was not Printed failed, for the user: "The printer could not be started."
    static QString failureText(PrintResult result);

  private:
    void drawRecord(QPainter& painter, const QPrinter& printer, const RecordRowTexts& rows,
                    bool upperHalf) const;

    const QString m_title;
    const QFont m_captionFont;
    const QFont m_valueFont;
};

} // namespace birth
