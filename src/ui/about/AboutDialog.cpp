#include "ui/about/AboutDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "shared/about/AboutText.h"
#include "ui/about/Placement.h"
#include "ui/widgets/Artwork.h"
#include "ui/widgets/CenterOnScreen.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {
constexpr int kClientWidth = 535;
constexpr int kClientHeight = 311;
constexpr int kDescriptionHeight = 262;
constexpr int kIconSide = 32;

// Dark enough for the pale-blue credits to read at a contrast of 5:1.
const QColor kBackgroundColor(88, 88, 88);
// The description's pale blue, used again for the credits' text on the grey box.
const QColor kPaleBlue(206, 224, 255);

} // namespace

AboutDialog::AboutDialog(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Quorvel County Birth Records"));
    setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kBackgroundColor);
    setPalette(grey);
    setAutoFillBackground(true);

    createDescription();
    createCredits();
    createIcon();
    createCloseButton();
    setTabOrder(m_description, m_closeButton);
    placeBelowTopOf(*mainWindow);
}

void AboutDialog::createDescription()
{
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("aboutText"));
    m_description->setGeometry(0, 0, scaled(kClientWidth), scaled(kDescriptionHeight));
    m_description->setFont(smallFont());
    QPalette textColors = m_description->palette();
    // Its own colours, both of them: a dark desktop theme's white text would vanish on pale blue.
    textColors.setColor(QPalette::Base, kPaleBlue);
    textColors.setColor(QPalette::Text, Qt::black);
    m_description->setPalette(textColors);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setReadOnly(true);
    // Read-only, yet the keyboard still scrolls and selects, as in any text box.
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_description->setPlainText(aboutText());
}

void AboutDialog::createCredits()
{
    const auto label = [this](const char* name, const QString& text, const QRect& geometry) {
        auto* created = new QLabel(text, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setTextFormat(Qt::PlainText);
        created->setFont(narrowFont());
        // Never narrower than the text, as with self-sizing labels: a font with
        // wider letters than the design's must not cut the credits short.
        created->setGeometry(
            geometry.adjusted(0, 0, qMax(0, created->sizeHint().width() - geometry.width()), 0));
        return created;
    };
    QLabel* creditLine = label("creditLine", firstCreditLine(), scaled(13, 271, 281, 16));
    QLabel* compilerLine = label("compilerLine", secondCreditLine(), scaled(13, 286, 145, 16));
    QLabel* version = label("versionLabel", versionText(), scaled(193, 286, 98, 16));
    // A compiler's line longer than the design's (a translation's) pushes the version along.
    version->move(std::max(version->x(), compilerLine->geometry().right() + 1 + scaled(8)), version->y());
    for (QLabel* credit : {creditLine, compilerLine, version}) {
        QPalette colors = credit->palette();
        colors.setColor(QPalette::WindowText, kPaleBlue);
        credit->setPalette(colors);
    }
}

void AboutDialog::createIcon()
{
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setGeometry(scaled(345, 271, 36, 36));
    // The icon keeps its own size whatever the screen scale, drawn from the top-left corner.
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    icon->setPixmap(applicationIcon().pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
}

void AboutDialog::createCloseButton()
{
    m_closeButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setGeometry(scaled(423, 276, 75, 28));
    m_closeButton->setFont(smallFont());
    widenToCaptions({m_closeButton});
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void AboutDialog::placeBelowTopOf(const QWidget& mainWindow)
{
    centerOnScreen(*this);
    const QRect mainFrame = mainWindow.frameGeometry();
    move(x(), aboutBoxTop(mainFrame.top(), mainFrame.height(), mainWindow.height()));
}

} // namespace birth
