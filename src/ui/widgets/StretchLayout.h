#pragma once
// A layout for controls placed at fixed design positions: the places they were given
// make its minimum size, and whatever the widget is larger than that goes to the
// controls as each one's share says. A share of the extra width or height moves a
// control or grows it:
//   a panel that takes the room          {.growX = 1, .growY = 1}
//   a row kept at the bottom, centred     {.moveX = 0.5, .moveY = 1}
// Controls not added keep wherever they are put.

#include <QLayout>
#include <QRect>
#include <vector>

namespace birth {

struct Stretch {
    double moveX = 0;
    double moveY = 0;
    double growX = 0;
    double growY = 0;
};

class StretchLayout : public QLayout {
  public:
    // The minimum size: the widget's size as the controls were placed for it.
    StretchLayout(QWidget* parent, QSize minimum);
    ~StretchLayout() override;

    // `widget` as it stands now is its place at the minimum size.
    void addWidget(QWidget* widget, Stretch stretch);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

  private:
    struct Placed {
        QLayoutItem* item;
        QRect atMinimum;
        Stretch stretch;
    };

    QSize m_minimum;
    std::vector<Placed> m_placed;
};

} // namespace birth
