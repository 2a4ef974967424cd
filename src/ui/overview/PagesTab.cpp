/*
 * Lists the pages of the books with what is to check on them, and turns a chosen row into the
 * records behind it. showBooks keeps the books, writes their summaries and calls listPages, which
 * the box calls again when toggled. listPages fills m_rows, and the table's cells read it whenever
 * the view asks, so m_rows and the table must change together. A row has either a page or a run of
 * skipped numbers, and the other pointer is null.
 */
#include "ui/overview/PagesTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "ui/overview/OverviewTable.h"

namespace birth {

namespace {

// Decides both which pages listPages shows while the box is off and how many the summary counts as
// to check, so the two agree.
bool hasFindings(const PageRow& page)
{
    return page.fewerLinesThanMost || !page.skippedLines.empty() || !page.repeatedLines.empty();
}

QString numbersText(const NumberGap& gap)
{
    return gap.first == gap.last ? QString::number(gap.first)
                                 : QString::number(gap.first) + QChar(0x2013) + QString::number(gap.last);
}

// Skipped pages, written as the book's pages are: as wide as the page after them.
QString pageNumbersText(const NumberGap& gap, qsizetype width)
{
    // With a width of 3, a gap from 7 to 9 reads 007–009. The width is a minimum: a longer number
    // is not cut, and a width of 0 adds no zeros.
    const auto padded = [width](int number) {
        return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    };
    return gap.first == gap.last ? padded(gap.first) : padded(gap.first) + QChar(0x2013) + padded(gap.last);
}

} // namespace

PagesTab::PagesTab(QWidget* parent)
    : QWidget(parent), m_summary(new QLabel(this)), m_everyPageBox(new QCheckBox(tr("Every page"), this)),
      m_table(new OverviewTable(QStringLiteral("pageTable"), this))
{
    m_summary->setObjectName(QStringLiteral("pagesSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_everyPageBox->setObjectName(QStringLiteral("everyPageBox"));
    m_everyPageBox->setToolTip(tr("Lists every page, not only those to check"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_everyPageBox);
    layout->addWidget(m_table, 1);
    connect(m_everyPageBox, &QCheckBox::toggled, this, &PagesTab::listPages);
    connect(m_table, &OverviewTable::rowChosen, this, &PagesTab::chooseRow);
}

void PagesTab::showBooks(std::vector<const BookOverview*> books)
{
    // The old rows still point into the former books until listPages has replaced them, so those
    // books may go only after this call.
    m_books = std::move(books);
    m_summary->setText(summaries().join(QLatin1Char('\n')));
    listPages();
}

const QAbstractItemModel& PagesTab::pages() const
{
    return m_table->table();
}

QStringList PagesTab::summaries() const
{
    QStringList summaries;
    for (const BookOverview* book : m_books)
        summaries << summaryOf(*book);
    return summaries;
}

QString PagesTab::summaryOf(const BookOverview& book) const
{
    qsizetype toCheck = 0;
    for (const PageRow& page : book.pages.pages)
        toCheck += hasFindings(page) ? 1 : 0;
    // Counts page numbers, not gaps: 12 to 14 and 20 to 20 make 3 + 1 = 4.
    qsizetype skipped = 0;
    for (const NumberGap& gap : book.pages.skippedPages)
        skipped += gap.last - gap.first + 1;
    return tr("Book %1: %L2 pages, most of %L3 lines. Pages skipped: %L4; pages to check: %L5")
        .arg(QString::fromStdString(book.book))
        .arg(book.pages.pages.size())
        .arg(book.pages.medianLines)
        .arg(skipped)
        .arg(toCheck);
}

// In page order: skipped numbers stand before the page that follows them.
void PagesTab::listPages()
{
    // Pages and gaps are merged in one pass, which needs both in ascending order. For pages 10 and
    // 13 with the gap 11 to 12, page 10 leaves the gap waiting, as 12 is not below 10; at page 13
    // the gap's row goes in first.
    m_rows.clear();
    const bool everyPage = m_everyPageBox->isChecked();
    for (const BookOverview* book : m_books) {
        auto skipped = book->pages.skippedPages.begin();
        const auto skippedEnd = book->pages.skippedPages.end();
        for (const PageRow& page : book->pages.pages) {
            // A page with a negative number places no gap; the gap waits for a later page with a
            // number. This runs before the page itself is tested, so gaps are listed whether or
            // not the box is checked.
            for (; skipped != skippedEnd && page.number >= 0 && skipped->last < page.number; ++skipped)
                m_rows.push_back({book, nullptr, &*skipped});
            if (everyPage || hasFindings(page))
                m_rows.push_back({book, &page, nullptr});
        }
        // Gaps that no numbered page came after stand at the book's end.
        for (; skipped != skippedEnd; ++skipped)
            m_rows.push_back({book, nullptr, &*skipped});
    }
    std::vector<OverviewTableModel::Column> columns = {
        {tr("Book"),
         [this](int row) -> QVariant {
             return QString::fromStdString(m_rows[static_cast<std::size_t>(row)].book->book);
         }},
        {tr("Page"), [this](int row) -> QVariant { return pageText(m_rows[static_cast<std::size_t>(row)]); }},
        {tr("Lines"),
         [this](int row) -> QVariant {
             const Row& shown = m_rows[static_cast<std::size_t>(row)];
             // The cast gives a type the model takes for a number, so the count stands at the
             // right. A row of skipped pages has an empty cell, not a 0.
             return shown.page ? QVariant(static_cast<qulonglong>(shown.page->records.size())) : QVariant();
         }},
        {tr("To check"),
         [this](int row) -> QVariant { return findingsOf(m_rows[static_cast<std::size_t>(row)]); }},
    };
    m_table->setTable(std::move(columns), static_cast<int>(m_rows.size()));
}

QString PagesTab::pageText(const Row& row) const
{
    if (row.page)
        return QString::fromStdString(row.page->page);
    // As wide as the book's first page is written.
    const std::vector<PageRow>& pages = row.book->pages.pages;
    // If the first page is written 001, a skipped page 7 shows as 007; a book without pages gives
    // width 0.
    return pageNumbersText(*row.skipped,
                           pages.empty() ? 0 : static_cast<qsizetype>(pages.front().page.size()));
}

QString PagesTab::findingsOf(const Row& row) const
{
    if (row.skipped)
        return row.skipped->first == row.skipped->last ? tr("Page skipped") : tr("Pages skipped");
    QStringList findings;
    if (row.page->fewerLinesThanMost)
        findings << tr("Fewer lines than most");
    for (const NumberGap& gap : row.page->skippedLines)
        findings
            << (gap.first == gap.last ? tr("line %1 skipped") : tr("lines %1 skipped")).arg(numbersText(gap));
    for (const RepeatedLine& repeated : row.page->repeatedLines)
        findings << tr("line %1 written %L2 times").arg(repeated.line).arg(repeated.records.size());
    return findings.join(QStringLiteral("; "));
}

void PagesTab::chooseRow(int row)
{
    // The table tells the row as given to setTable, so it indexes m_rows directly, however the
    // user has sorted.
    const Row& chosen = m_rows[static_cast<std::size_t>(row)];
    if (chosen.skipped) {
        // A gap without a next record has nothing to show, and choosing it does nothing.
        if (chosen.skipped->next)
            emit recordChosen(chosen.skipped->next);
        return;
    }
    const RecordSpan records = chosen.page->records;
    emit recordsChosen(
        tr("Book %1, page %2: %L3 entries")
            .arg(QString::fromStdString(chosen.book->book), QString::fromStdString(chosen.page->page))
            .arg(records.size()),
        {records.begin(), records.end()});
}

} // namespace birth
