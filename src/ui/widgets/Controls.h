#pragma once
// The window's plain controls, made the same way wherever a part needs one. Every
// rectangle is already scaled to the screen.

#include <QFrame>
#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace birth {

class ChoiceBox;

// A raised panel, or a sunken line when `shape` is QFrame::HLine.
QFrame* makeFrame(QWidget* parent, const QString& name, QFrame::Shape shape, const QRect& geometry);

// A label that shows its text as typed: "<b>" stays text and "&" stays itself.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                        const QRect& geometry);

// A translated caption longer than the design's widens the buttons alike to the left,
// their right edges kept; a caption that fits leaves them as designed.
void widenToCaptions(const QList<QPushButton*>& buttons);

// The field's button that empties it, named for a screen reader after the field's
// own accessible name: "Clear Name to find".
void enableNamedClearButton(QLineEdit* edit);

// An editable choice box that keeps what is typed and never adds it to its list.
ChoiceBox* makeChoiceBox(QWidget* parent, const QString& name, const QString& hint, const QRect& geometry);

} // namespace birth
