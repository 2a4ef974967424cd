/*
 * Builds the raised box once, in its constructor, from fixed design-scale positions, and then only
 * relays. Clicks leave as the panel's signals and the number comes back through setCount, so the
 * list itself is held elsewhere. The one piece of state that changes after construction is the
 * count label's text.
 */
#include "ui/print/PrintListPanel.h"

#include <QLabel>
#include <QPushButton>

#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {
// The panel's place, at design scale in the window's coordinates.
constexpr QPoint kDesignOrigin{29, 341};
} // namespace

PrintListPanel::PrintListPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("printListPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setGeometry(scaled(kDesignOrigin.x(), kDesignOrigin.y(), 258, 53));

    // Children are placed by the window's design coordinates together with the panel's origin: 37,
    // 345 lies 8 to the right of and 4 below the corner at 29, 341. Moving the panel means
    // changing these numbers along with kDesignOrigin.
    QLabel* heading = makeLabel(this, QStringLiteral("printListHeading"), tr("PRINT LIST"),
                                scaledWithin(kDesignOrigin, 37, 345, 100, 16));
    QFont headingFont = smallFont();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    QLabel* countCaption = makeLabel(this, QStringLiteral("printListCountCaption"), tr("Count"),
                                     scaledWithin(kDesignOrigin, 160, 345, 45, 16));
    countCaption->setFont(smallFont());
    m_count = makeLabel(this, QStringLiteral("printListCount"), QStringLiteral("0"),
                        scaledWithin(kDesignOrigin, 208, 345, 70, 16));
    m_count->setFont(smallFont());

    m_clearButton = makeButton(this, QStringLiteral("clearListButton"), tr("Clear List"),
                               tr("Clears the print list"), scaledWithin(kDesignOrigin, 34, 366, 80, 23));
    m_printButton = makeButton(this, QStringLiteral("printListButton"), tr("Print List"),
                               tr("Prints the list of records 2 per page"),
                               scaledWithin(kDesignOrigin, 117, 366, 80, 23));
    m_addButton = makeButton(this, QStringLiteral("addToListButton"), tr("Add to List"),
                             tr("Adds the current record to the print list"),
                             scaledWithin(kDesignOrigin, 200, 366, 80, 23));
    // This must follow the creation of all three buttons, since focusOrder hands out the member
    // pointers, which are null until then.
    for (QWidget* button : focusOrder())
        button->setFont(smallFont());
    connect(m_clearButton, &QPushButton::clicked, this, &PrintListPanel::clearRequested);
    connect(m_printButton, &QPushButton::clicked, this, &PrintListPanel::printRequested);
    connect(m_addButton, &QPushButton::clicked, this, &PrintListPanel::addRequested);
}

// Nothing here counts records: the label keeps its last number, "0" at the start, until the next
// call.
void PrintListPanel::setCount(std::size_t count)
{
    m_count->setText(QString::number(count));
}

QWidgetList PrintListPanel::focusOrder() const
{
    return {m_clearButton, m_printButton, m_addButton};
}

} // namespace birth
