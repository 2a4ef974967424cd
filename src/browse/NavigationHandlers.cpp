// Moving through the records and changing the jump count.

#include <QToolButton>

#include "app/Dialogs.h"
#include "app/RecordText.h"
#include "app/TForm1.h"

namespace birth {

void TForm1::moveTo(Move move)
{
    showRecord(static_cast<std::int32_t>(
        MoveTarget(move, static_cast<std::uint32_t>(CurrentIndex), Records->count(), JumpCount)));
    btnNewSearchClick();
}

void TForm1::btnFirstClick() { moveTo(Move::First); }
void TForm1::btnPrevClick() { moveTo(Move::Previous); }
void TForm1::btnNextClick() { moveTo(Move::Next); }
void TForm1::btnLastClick() { moveTo(Move::Last); }
void TForm1::btnJumpLeftClick() { moveTo(Move::JumpBack); }
void TForm1::btnJumpRightClick() { moveTo(Move::JumpForward); }

void TForm1::btnJumpRightMouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    for (;;) {
        const std::optional<QString> entered =
            m_dialogs.inputText(this, fromUtf8(JumpCountCaption(JumpCount)),
                                fromUtf8(kJumpCountPrompt), QString::number(JumpCount));
        if (!entered)
            return;
        if (const std::optional<std::int32_t> count = AcceptedJumpCount(entered->toStdString())) {
            JumpCount = *count;
            UpdateJumpHints();
            return;
        }
        if (!m_dialogs.confirmError(this, fromUtf8(kJumpCountError)))
            return;
    }
}

void TForm1::UpdateJumpHints()
{
    btnJumpRight->setToolTip(fromUtf8(JumpForwardHint(JumpCount)));
    btnJumpLeft->setToolTip(fromUtf8(JumpBackHint(JumpCount)));
    btnJumpRight->setAccessibleName(btnJumpRight->toolTip());
    btnJumpLeft->setAccessibleName(btnJumpLeft->toolTip());
}

} // namespace birth
