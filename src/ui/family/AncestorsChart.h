#pragma once
// The ancestors chart with its buttons: zoom out and in (Ctrl+- and Ctrl++), fit the
// whole chart (Ctrl+0), print it, and save it as PDF, SVG or PNG through the save dialog (each format its own
// entry of the Save menu, so that the file is the kind chosen).
//
//   a click on a box -> recordChosen(record)
//   Print            -> printRequested()   the window's print job draws printOn()

#include <QKeySequence>
#include <QPageLayout>
#include <QWidget>

#include "ui/family/PedigreeTree.h"
#include "ui/widgets/ChartPictures.h"

class QToolButton;

namespace birth {

class Dialogs;
class PedigreeView;

class AncestorsChart : public QWidget {
    Q_OBJECT

  public:
    AncestorsChart(Dialogs& dialogs, QWidget* parent);

    void setTree(const PedigreeTree& tree);
    PedigreeView& view() const { return *m_view; }

    // The chart on one page: across it when the chart is wider than tall.
    QPageLayout::Orientation pageOrientation() const;
    PrintResult printOn(QPrinter& printer) const;
    // What the printer queue calls the job: "Ancestors of Smith, John".
    QString documentName() const;

  signals:
    void recordChosen(const birth::BirthRecord* record);
    void printRequested();

  private slots:
    void save(birth::PictureFormat format);

  private:
    QToolButton* addButton(const QString& name, const QString& text, const QString& hint,
                           const QKeySequence& key = {});
    QString startPathFor(const PictureFormatRow& row) const;

    Dialogs& m_dialogs;
    PedigreeView* m_view = nullptr;
    QString m_rootName;
    // Where the last picture went; the next is offered there.
    QString m_lastFolder;
};

} // namespace birth
