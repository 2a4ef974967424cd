#pragma once
// Printing records two to a page, each drawn as the record panel shows it: the
// window's title, then the fifteen captions right-aligned on a column 2.5 inches
// from the left and the values beside them.

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <functional>

class QPainter;
class QPrinter;

namespace birth {

class RecordPanel;

class RecordPrinter {
    Q_DECLARE_TR_FUNCTIONS(birth::RecordPrinter)

  public:
    RecordPrinter(const RecordPanel& panel, const QString& title);

    // Prints `count` records on `printer`, the first of each page on its upper half;
    // `showRecord(i)` puts record i on the panel before it is drawn. Returns why the
    // printer failed, or an empty text.
    QString print(QPrinter& printer, std::size_t count,
                  const std::function<void(std::size_t)>& showRecord) const;

  private:
    void drawRecord(QPainter& painter, const QPrinter& printer, bool upperHalf) const;

    const RecordPanel& m_panel;
    const QString m_title;
};

} // namespace birth
