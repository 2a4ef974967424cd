// The sort tabs: re-sorting the records and colouring the sort field.

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include "app/BusyCursor.h"
#include "app/TForm1.h"
#include "sorting/SortKeyTable.h"
#include "sorting/SortKeys.h"

namespace birth {

namespace {

void setFontColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

void TForm1::PageControl1Change()
{
    ClearLabels();
    {
        const BusyCursor busy;
        const int tab = PageControl1->currentIndex();
        const std::array<QLabel*, kSortTabCount> indicatorPlace{lblLName, lblDOB,   lblPage, lblFather,
                                                                lblMother, lblPlace, lblRes};
        imgSort->move(imgSort->x(), indicatorPlace[static_cast<std::size_t>(tab)]->y());
        imgSort->show();
        PageControl1->repaint();
        QApplication::processEvents();
        sortRecords();
        showRecord(0);
        HighlightSortField(tab);
    }
    imgSort->hide();
}

void TForm1::sortRecords()
{
    // Each record's key is prepared once for the whole sort; QSCompare compares those.
    SortKeyTable keys(*Records, PageControl1->currentIndex(), m_collation);
    m_sortKeys = &keys;
    QS.Sort(Records.get(), Records->count());
    m_sortKeys = nullptr;
}

void TForm1::QSCompare(void* /*sender*/, std::uint32_t e1, std::uint32_t e2, std::int32_t& action)
{
    action = m_sortKeys ? m_sortKeys->compare(e1, e2) : 0;
}

void TForm1::QSSwap(void* /*sender*/, std::uint32_t e1, std::uint32_t e2)
{
    Records->swap(e1, e2);
    if (m_sortKeys)
        m_sortKeys->swap(e1, e2);
}

void TForm1::HighlightSortField(int index)
{
    const std::array<std::vector<QLabel*>, kSortTabCount> fieldLabels{{
        {lblLName, Label3, lblFName, Label4},
        {lblDOB, Label11},
        {lblPage, Label1, lblLine, Label2},
        {lblFather, Label7},
        {lblMother, Label8},
        {lblPlace, Label12},
        {lblRes, Label9},
    }};
    for (const std::vector<QLabel*>& labels : fieldLabels)
        for (QLabel* label : labels)
            setFontColor(label, Qt::black);
    if (index >= 0 && index < kSortTabCount)
        for (QLabel* label : fieldLabels[static_cast<std::size_t>(index)])
            setFontColor(label, Qt::blue);
}

} // namespace birth
