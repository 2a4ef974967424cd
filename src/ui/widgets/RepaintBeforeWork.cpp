#include "ui/widgets/RepaintBeforeWork.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace birth {

namespace {

// Input that was posted rather than sent by the window system passes the event
// loop's own filter: it is held here and posted again once the hold ends.
class InputHold : public QObject {
  public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        for (auto& [receiver, event] : m_held) {
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        }
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!event->isInputEvent())
            return false;
        m_held.emplace_back(receiver, event->clone());
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

} // namespace

void repaintBeforeWork()
{
    InputHold hold;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace birth
