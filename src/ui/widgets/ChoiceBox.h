#pragma once
// An editable choice box that keeps what the user typed. As the user types, the
// entries that begin with the text, letter case ignored, are offered in a list
// under the box; Up, Down, Page Up/Down, Enter and Escape work in that list while
// it is open, and only a click or Enter there puts an entry into the box. With the
// list closed, Enter is the box's own "go": entered().

#include <QComboBox>

class QCompleter;
class QModelIndex;

namespace birth {

class ChoiceBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ChoiceBox(QWidget* parent);

    // The suggestions follow the entries, which the window replaces once the books are read.
    void setModel(QAbstractItemModel* entries) override;

  signals:
    // Enter pressed with the suggestion list closed.
    void entered();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private slots:
    void suggest(const QString& typed);
    void pickSuggestion(const QModelIndex& index);

  private:
    bool suggestionsShown() const;

    QCompleter* m_suggestions;
};

} // namespace birth
