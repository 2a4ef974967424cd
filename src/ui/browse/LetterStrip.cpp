#include "ui/browse/LetterStrip.h"

#include <QToolButton>

#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {

QString letterHint(QChar letter, bool leadsToARecord)
{
    return leadsToARecord
               ? LetterStrip::tr("Jumps to first name beginning with the letter \"%1\" ").arg(letter)
               : LetterStrip::tr("No names begin with the letter \"%1\"  ").arg(letter);
}

} // namespace

LetterStrip::LetterStrip(int sheetWidth, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("letterStrip"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(scaled(11, 29, 510, 25));
    resize(sheetWidth - 20, height());

    const int buttonWidth = width() / kLetterCount;
    int x = 3;
    for (int i = 0; i < kLetterCount; ++i) {
        const QChar letter(u'A' + i);
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("letterButton") + letter);
        button->setText(letter);
        button->setFont(letterFont());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(x, 3, buttonWidth, scaled(20));
        button->setEnabled(false);
        button->setToolTip(letterHint(letter, true));
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (const auto& target = m_targets.target[static_cast<std::size_t>(i)])
                emit letterChosen(*target);
        });
        m_buttons[static_cast<std::size_t>(i)] = button;
        x += buttonWidth;
    }
    resize(x + 3, height());
    move((sheetWidth - width()) / 2, y());
}

void LetterStrip::setTargets(const LetterTargets& targets)
{
    m_targets = targets;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        QToolButton* button = m_buttons[i];
        // Every hint anew: the books opened before may have had other letters.
        const bool leadsToARecord = targets.target[i].has_value();
        button->setEnabled(leadsToARecord);
        button->setToolTip(letterHint(button->text().front(), leadsToARecord));
    }
}

} // namespace birth
