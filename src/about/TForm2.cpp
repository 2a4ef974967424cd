/*
 * Builds a fixed-size dialog whose children are all created once, in the constructor, from design
 * coordinates passed through scaled(). The constructor colours the form, creates the text area,
 * the labels, the icon and the button, and calls FormCreate last, because that step recolours the
 * finished labels and places the form. Qt's parent ownership frees the children along with the
 * dialog.
 */
#include "about/TForm2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "about/AboutText.h"
#include "about/CenterForm.h"
#include "about/Placement.h"
#include "app/Artwork.h"
#include "app/DesignScale.h"
#include "app/Fonts.h"

namespace birth {

namespace {
constexpr int kClientWidth = 535;
constexpr int kClientHeight = 311;
constexpr int kMemoHeight = 262;
constexpr int kIconSide = 32;

const QColor kFormColor(128, 128, 128);
// The memo's pale blue, used again for the labels' text on the grey form.
const QColor kPaleBlue(206, 224, 255);

QFont narrowFont()
{
    return QFont(QStringLiteral("Arial Narrow"), 8);
}
} // namespace

// mainWindow is dereferenced for FormCreate, so it must not be null, although QDialog itself would
// accept a null parent.
TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About Quorvel County Birth Records"));
    setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kFormColor);
    setPalette(grey);
    setAutoFillBackground(true);

    createMemo();
    createLabels();
    createImage();
    createCloseButton();
    // setTabOrder needs both widgets to exist, so it follows their creation; Tab then leads from
    // the text to the button.
    setTabOrder(Memo1, BitBtn1);
    FormCreate(*mainWindow);
}

void TForm2::createMemo()
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, scaled(kClientWidth), scaled(kMemoHeight));
    Memo1->setFont(smallFont());
    QPalette memoColors = Memo1->palette();
    memoColors.setColor(QPalette::Base, kPaleBlue);
    Memo1->setPalette(memoColors);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setReadOnly resets the interaction flags, so it must precede the call that sets them.
    Memo1->setReadOnly(true);
    // Read-only, yet the keyboard still scrolls and selects, as in any text box.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setPlainText(aboutText());
}

void TForm2::createLabels()
{
    // Only the right edge moves: a width hint of 300 in a box of 281 adds 19, while a hint of 250
    // adds qMax(0, -31) = 0. The font is set before sizeHint() is asked, since the hint depends on
    // it.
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
    Label1 = label("Label1", firstCreditLine(), scaled(13, 271, 281, 16));
    Label2 = label("Label2", secondCreditLine(), scaled(13, 286, 145, 16));
    Label3 = label("Label3", versionText(), scaled(193, 286, 98, 16));
}

void TForm2::createImage()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(scaled(345, 271, 36, 36));
    // The icon keeps its own size whatever the screen scale, drawn from the top-left corner.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(applicationIcon().pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
}

void TForm2::createCloseButton()
{
    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(scaled(423, 276, 75, 28));
    BitBtn1->setFont(smallFont());
    // Closing hides the dialog and ends its modal loop; the object remains the caller's to
    // destroy.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

void TForm2::FormCreate(const QWidget& mainWindow)
{
    for (QLabel* label : {Label1, Label2, Label3}) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, kPaleBlue);
        label->setPalette(colors);
    }
    // Only the horizontal axis is centred here. The move() below keeps that x and replaces the y,
    // so it has to come second.
    CenterForm(*this, true, false);
    const QRect mainFrame = mainWindow.frameGeometry();
    move(x(), aboutBoxTop(mainFrame.top(), mainFrame.height(), mainWindow.height()));
}

} // namespace birth
