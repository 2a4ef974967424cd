// Wiring the controls to their handlers.

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/TForm1.h"

namespace birth {

namespace {

// Reports a right-button release over a jump button; a left click still jumps.
class RightReleaseFilter final : public QObject {
public:
    RightReleaseFilter(QObject* parent, std::function<void(Qt::MouseButton)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_handler(static_cast<QMouseEvent*>(event)->button());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::MouseButton)> m_handler;
};

} // namespace

void TForm1::connectHandlers()
{
    connect(btnFirst, &QToolButton::clicked, this, &TForm1::btnFirstClick);
    connect(btnPrev, &QToolButton::clicked, this, &TForm1::btnPrevClick);
    connect(btnNext, &QToolButton::clicked, this, &TForm1::btnNextClick);
    connect(btnLast, &QToolButton::clicked, this, &TForm1::btnLastClick);
    connect(btnJumpLeft, &QToolButton::clicked, this, &TForm1::btnJumpLeftClick);
    connect(btnJumpRight, &QToolButton::clicked, this, &TForm1::btnJumpRightClick);
    auto* jumpFilter = new RightReleaseFilter(this, [this](Qt::MouseButton button) { btnJumpRightMouseUp(button); });
    btnJumpLeft->installEventFilter(jumpFilter);
    btnJumpRight->installEventFilter(jumpFilter);

    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(btnGo, &QPushButton::clicked, this, &TForm1::btnGoClick);
    connect(btnFather, &QPushButton::clicked, this, &TForm1::btnFatherClick);
    connect(btnMother, &QPushButton::clicked, this, &TForm1::btnMotherClick);
    connect(btnFindPOB, &QPushButton::clicked, this, &TForm1::btnFindPOBClick);
    connect(btnFindRes, &QPushButton::clicked, this, &TForm1::btnFindResClick);
    connect(btnBirthDate, &QPushButton::clicked, this, &TForm1::btnBirthDateClick);
    connect(btnNewSearch, &QPushButton::clicked, this, &TForm1::btnNewSearchClick);

    connect(btnPrint, &QPushButton::clicked, this, &TForm1::btnPrintClick);
    connect(btnPrintPL, &QPushButton::clicked, this, &TForm1::btnPrintPLClick);
    connect(btnAddToPL, &QPushButton::clicked, this, &TForm1::btnAddToPLClick);
    connect(btnClearPL, &QPushButton::clicked, this, &TForm1::btnClearPLClick);
    connect(btnClose, &QPushButton::clicked, this, &TForm1::close);
    connect(mnuCopy2CB, &QAction::triggered, this, &TForm1::mnuCopy2CBClick);
    connect(mnuAbout, &QAction::triggered, this, &TForm1::mnuAboutClick);
}

} // namespace birth

