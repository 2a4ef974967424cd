#include "ui/widgets/ChoiceBox.h"

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include "ui/widgets/PopupClickThrough.h"

namespace birth {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent), m_suggestions(new QCompleter(model(), this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The box's own completer completes inline, and because it ignores letter case the
    // box then swaps the typed text for an entry that differs only in case when Enter
    // is pressed or the box loses the focus. Without it the box matches exactly.
    setCompleter(nullptr);

    // The lists are in collation order, not the order the completer's binary search
    // assumes, so it scans them (the default UnsortedModel).
    m_suggestions->setCaseSensitivity(Qt::CaseInsensitive);
    m_suggestions->setFilterMode(Qt::MatchStartsWith);
    m_suggestions->setCompletionMode(QCompleter::PopupCompletion);
    m_suggestions->setMaxVisibleItems(16);
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    m_suggestions->setPopup(list);
    m_suggestions->setWidget(this);
    PopupClickThrough::install(list);

    connect(lineEdit(), &QLineEdit::textEdited, this, &ChoiceBox::suggest);
    connect(m_suggestions, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &ChoiceBox::pickSuggestion);
}

void ChoiceBox::setModel(QAbstractItemModel* entries)
{
    QComboBox::setModel(entries);
    m_suggestions->setModel(entries);
}

bool ChoiceBox::suggestionsShown() const
{
    return m_suggestions->popup()->isVisible();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    // The open list passes its keys on to the box before it acts on them itself; its
    // Enter only picks an entry.
    const bool enter =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !suggestionsShown();
    QComboBox::keyPressEvent(event);
    if (enter) {
        event->accept();
        emit entered();
    }
}

void ChoiceBox::suggest(const QString& typed)
{
    if (typed.isEmpty()) {
        m_suggestions->popup()->hide();
        return;
    }
    m_suggestions->setCompletionPrefix(typed);
    // The open list holds the focus a screen reader follows: it reads what was typed.
    m_suggestions->popup()->setAccessibleName(typed);
    m_suggestions->complete(); // opens the list, or closes it when nothing begins so
}

void ChoiceBox::pickSuggestion(const QModelIndex& index)
{
    if (const auto* matches = qobject_cast<const QAbstractProxyModel*>(m_suggestions->completionModel()))
        setCurrentIndex(matches->mapToSource(index).row());
}

} // namespace birth
