#include "ui/widgets/Controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "ui/widgets/ChoiceBox.h"

namespace birth {

QFrame* makeFrame(QWidget* parent, const QString& name, QFrame::Shape shape, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shape == QFrame::HLine ? QFrame::Sunken : QFrame::Raised);
    frame->setLineWidth(shape == QFrame::HLine ? 1 : 2);
    frame->setGeometry(geometry);
    return frame;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                        const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setGeometry(geometry);
    return button;
}

namespace {

// The narrowest a button shows its caption and icon whole in: inside its frame, with a
// little room either side. The style's margins are padding a designed button may
// lack, so that an English caption that shows whole never widens its button.
int captionWidth(const QPushButton& button)
{
    constexpr int kRoomEachSide = 2;
    const int text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return text + icon + 2 * (frame + kRoomEachSide);
}

} // namespace

void widenToCaptions(const QList<QPushButton*>& buttons)
{
    int width = 0;
    for (const QPushButton* button : buttons)
        width = std::max({width, button->width(), captionWidth(*button)});
    for (QPushButton* button : buttons)
        button->setGeometry(button->geometry().right() + 1 - width, button->y(), width, button->height());
}

void enableNamedClearButton(QLineEdit* edit)
{
    edit->setClearButtonEnabled(true);
    // The line edit's only tool button is the one it made for its clear action.
    const QString name = QCoreApplication::translate("Controls", "Clear %1").arg(edit->accessibleName());
    for (QToolButton* button : edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

ChoiceBox* makeChoiceBox(QWidget* parent, const QString& name, const QString& hint, const QRect& geometry)
{
    auto* box = new ChoiceBox(parent);
    box->setObjectName(name);
    box->setToolTip(hint);
    box->setGeometry(geometry);
    // Tens of thousands of entries: size from the box, never from its contents.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    auto* view = new QListView(box);
    view->setUniformItemSizes(true);
    view->setLayoutMode(QListView::Batched);
    box->setView(view);
    box->setMaxVisibleItems(16);
    return box;
}

} // namespace birth
