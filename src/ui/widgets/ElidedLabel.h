#pragma once
// A one-line label that shows as much of its text as its width takes, ending in "…",
// with the whole text in its tooltip while it does not fit. Its text() stays whole,
// and a text that fits looks as a plain label shows it.

#include <QLabel>

namespace birth {

class ElidedLabel : public QLabel {
  public:
    using QLabel::QLabel;

    // Sets the text and the tooltip it needs at the label's width.
    void showText(const QString& text);
    bool isElided() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateToolTip();
};

} // namespace birth
