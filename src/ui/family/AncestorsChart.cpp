/*
 * Puts a row of buttons under a pedigree view and carries out what they ask. Zooming and fitting
 * go straight to the view, printing is passed on as a signal for the owner to answer through
 * printOn, and saving is done here through the dialogs. The tree's first entry gives the name from
 * which the document title and the offered file name are made. Page orientation, printing and
 * saving read the scene the view holds, so setTree comes before them.
 */
#include "ui/family/AncestorsChart.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/family/PedigreeScene.h"
#include "ui/family/PedigreeView.h"
#include "ui/widgets/Dialogs.h"

namespace birth {

namespace {

// A name as a file name may hold it.
QString fileNameOf(QString name)
{
    // Characters that a file system may refuse or read as part of a path. Each is replaced by one
    // underscore, as are control characters: "Hale/Ward, Ann" becomes "Hale_Ward, Ann".
    static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& character : name) {
        if (kUnsafe.contains(character) || character.category() == QChar::Other_Control)
            character = QLatin1Char('_');
    }
    return name.trimmed();
}

} // namespace

AncestorsChart::AncestorsChart(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_view(new PedigreeView(this)), m_lastFolder(QDir::homePath())
{
    QToolButton* zoomOut = addButton(QStringLiteral("zoomOutButton"), QStringLiteral("\u2212"),
                                     tr("Zoom out"), QKeySequence::ZoomOut);
    QToolButton* zoomIn =
        addButton(QStringLiteral("zoomInButton"), QStringLiteral("+"), tr("Zoom in"), QKeySequence::ZoomIn);
    QToolButton* fit = addButton(QStringLiteral("fitChartButton"), tr("Fit"), tr("The whole chart in view"),
                                 QKeySequence(Qt::CTRL | Qt::Key_0));
    QToolButton* print = addButton(QStringLiteral("printChartButton"), tr("Print…"), tr("Prints the chart"));
    QToolButton* saveButton =
        addButton(QStringLiteral("saveChartButton"), tr("Save As"), tr("Saves the chart as a file"));
    auto* formats = new QMenu(saveButton);
    formats->setObjectName(QStringLiteral("saveChartMenu"));
    // The menu has one entry for each row of the format table, so that a format added there
    // appears here too. The label is the filter's first word: a filter "PDF files (*.pdf)" would
    // give "PDF…".
    for (const PictureFormatRow& row : pictureFormats()) {
        QAction* action = formats->addAction(QString::fromLatin1(row.filter).section(QLatin1Char(' '), 0, 0) +
                                             QStringLiteral("…"));
        // mid(1) drops the suffix's dot, so that ".pdf" gives the object name
        // "saveChartPDFAction".
        action->setObjectName(QStringLiteral("saveChart") + QString::fromLatin1(row.suffix).mid(1).toUpper() +
                              QStringLiteral("Action"));
        // The format is captured by value, as the row is a name of the loop and is gone when the
        // entry is chosen.
        connect(action, &QAction::triggered, this, [this, format = row.format] { save(format); });
    }
    saveButton->setMenu(formats);
    saveButton->setPopupMode(QToolButton::InstantPopup);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* button : {zoomOut, zoomIn, fit})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(zoomOut->defaultAction(), &QAction::triggered, m_view, &PedigreeView::zoomOut);
    connect(zoomIn->defaultAction(), &QAction::triggered, m_view, &PedigreeView::zoomIn);
    connect(fit->defaultAction(), &QAction::triggered, m_view, &PedigreeView::fitAll);
    connect(print->defaultAction(), &QAction::triggered, this, &AncestorsChart::printRequested);
    connect(&m_view->chart(), &PedigreeScene::recordChosen, this, &AncestorsChart::recordChosen);
}

// Each button's action, whose key works wherever the focus is in the chart.
QToolButton* AncestorsChart::addButton(const QString& name, const QString& text, const QString& hint,
                                       const QKeySequence& key)
{
    auto* action = new QAction(text, this);
    action->setToolTip(hint);
    action->setShortcut(key);
    // This context looks at the widgets that hold the action, so the action is added to the chart
    // itself below. On the button alone the key would need the focus there. An empty key sets no
    // shortcut.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setDefaultAction(action);
    // The text may be a bare sign such as "+", which says little when read aloud; the hint says
    // what the button does.
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    return button;
}

void AncestorsChart::setTree(const PedigreeTree& tree)
{
    // The first entry is the person the chart starts from. An empty tree clears the name, so that
    // no title keeps the person shown before.
    m_rootName = tree.empty() ? QString() : tree.front().name;
    m_view->setTree(tree);
}

QPageLayout::Orientation AncestorsChart::pageOrientation() const
{
    const QRectF chart = m_view->chart().sceneRect();
    // A square chart goes upright, as the width must exceed the height.
    return chart.width() > chart.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

PrintResult AncestorsChart::printOn(QPrinter& printer) const
{
    return printChart(m_view->chart(), printer);
}

QString AncestorsChart::documentName() const
{
    return tr("Ancestors of %1").arg(m_rootName);
}

QString AncestorsChart::startPathFor(const PictureFormatRow& row) const
{
    return QDir(m_lastFolder).filePath(fileNameOf(documentName()) + QString::fromLatin1(row.suffix));
}

void AncestorsChart::save(PictureFormat format)
{
    // The result is dereferenced unchecked: the format must have a row in the table, as those sent
    // by the menu do.
    const PictureFormatRow& row = *std::ranges::find(pictureFormats(), format, &PictureFormatRow::format);
    const std::optional<QString> chosen = m_dialogs.chooseSaveFile(
        this, tr("Save the Ancestors Chart"), startPathFor(row), QString::fromLatin1(row.filter));
    if (!chosen)
        return;
    const QString suffix = QString::fromLatin1(row.suffix);
    // A name typed without the suffix gets it, so that the file says what it is.
    const QString path = chosen->endsWith(suffix, Qt::CaseInsensitive) ? *chosen : *chosen + suffix;
    // Kept before the file is written, so that the folder is offered next time even when this save
    // fails.
    m_lastFolder = QFileInfo(path).absolutePath();
    if (!saveChartPicture(m_view->chart(), format, path, documentName()))
        m_dialogs.showError(this, tr("The chart could not be saved."), QDir::toNativeSeparators(path));
}

} // namespace birth
