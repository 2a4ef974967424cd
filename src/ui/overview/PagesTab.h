#pragma once
// The overview's pages of each book: the pages whose numbers are skipped, the pages
// with fewer lines than most, and the line numbers skipped or repeated on a page, in
// page order, or every page. A page's row lists its records; skipped pages show the
// first record after them.

#include <QWidget>
#include <vector>

#include "core/overview/RegisterOverview.h"

class QCheckBox;
class QLabel;

class QAbstractItemModel;

namespace birth {

class OverviewTable;

class PagesTab : public QWidget {
    Q_OBJECT

  public:
    explicit PagesTab(QWidget* parent);

    // The books whose pages the tab lists; each must outlive what the tab shows of
    // it, until the next call.
    void showBooks(std::vector<const BookOverview*> books);
    const QAbstractItemModel& pages() const;
    // "Book 1: 60 pages, most of 33 lines. ...", a line for each book.
    QStringList summaries() const;

  signals:
    void recordsChosen(const QString& heading, const std::vector<const birth::BirthRecord*>& records);
    void recordChosen(const birth::BirthRecord* record);

  private:
    // A row: a page, or a run of page numbers none of the book's records has.
    struct Row {
        const BookOverview* book = nullptr;
        const PageRow* page = nullptr;
        const NumberGap* skipped = nullptr;
    };

    void listPages();
    void chooseRow(int row);
    QString pageText(const Row& row) const;
    QString findingsOf(const Row& row) const;
    QString summaryOf(const BookOverview& book) const;

    std::vector<const BookOverview*> m_books;
    std::vector<Row> m_rows;
    QLabel* m_summary;
    QCheckBox* m_everyPageBox;
    OverviewTable* m_table;
};

} // namespace birth
