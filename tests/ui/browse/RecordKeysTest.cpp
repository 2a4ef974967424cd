// The window's record keys come before the focused control's: an arrow in a text field
// moves through the records, Ctrl+C copies the record instead of the field's text; keys
// of another window, or while the keys are off, are left alone.
#include "ui/browse/RecordKeys.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace birth::testing {
namespace {

// The members depend on their order: they are built from top to bottom, so the keys get a finished
// window, and destroyed from bottom to top, so both spies are gone before the keys they watch. The
// window owns the field as its child.
struct Window {
    QWidget window;
    QLineEdit* field = new QLineEdit(QStringLiteral("Hale"), &window);
    RecordKeys keys{&window};
    QSignalSpy moves{&keys, &RecordKeys::moveRequested};
    QSignalSpy copies{&keys, &RecordKeys::copyRequested};
};

TEST(RecordKeys, ArrowsHomeAndEndInATextFieldMoveThroughTheRecords)
{
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Move move;
    };
    const Row rows[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, Move::First},
        {"End", Qt::Key_End, Qt::NoModifier, Move::Last},
        {"Left", Qt::Key_Left, Qt::NoModifier, Move::Previous},
        {"Down", Qt::Key_Down, Qt::NoModifier, Move::Next},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, Move::JumpBack},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, Move::JumpForward},
    };
    Window window;
    window.keys.setEnabled(true);
    // Position 2 lies between "Ha" and "le", so a key that reached the field would show: Home
    // would move the cursor to 0, Left to 1 and End to 4.
    window.field->setCursorPosition(2);
    for (const Row& row : rows) {
        window.moves.clear();
        QTest::keyClick(window.field, row.key, row.modifiers);
        ASSERT_EQ(window.moves.count(), 1) << row.name;
        EXPECT_EQ(window.moves.front().front().value<Move>(), row.move) << row.name;
        EXPECT_EQ(window.field->cursorPosition(), 2) << row.name << ": the field never saw the key";
    }
    // Typed at position 2, the letter turns "Hale" into "Haxle", which also shows that the cursor
    // stood still through all the rows.
    QTest::keyClick(window.field, Qt::Key_X);
    EXPECT_EQ(window.field->text(), QStringLiteral("Haxle")) << "other keys are the field's";
}

TEST(RecordKeys, CtrlCCopiesTheRecordFromATextField)
{
    Window window;
    window.keys.setEnabled(true);
    // With its text selected the field has something of its own to copy, so Ctrl+C is a key it
    // would otherwise take.
    window.field->selectAll();
    QTest::keyClick(window.field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window.copies.count(), 1);
}

TEST(RecordKeys, KeysWhileOffOrInAnotherWindowAreLeftAlone)
{
    Window window;
    // Nothing has switched the keys on yet, so these two also show that they start switched off.
    QTest::keyClick(window.field, Qt::Key_Home);
    QTest::keyClick(window.field, Qt::Key_C, Qt::ControlModifier);
    window.keys.setEnabled(true);
    // Without a parent this widget is a window of its own, and the keys are on while its field is
    // typed in.
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    QTest::keyClick(otherField, Qt::Key_End);
    QTest::keyClick(otherField, Qt::Key_C, Qt::ControlModifier);
    window.keys.setEnabled(false);
    QTest::keyClick(window.field, Qt::Key_Left);
    // The spies are never cleared here, so the zeros cover all three stages: not yet on, another
    // window, and off again.
    EXPECT_EQ(window.moves.count(), 0);
    EXPECT_EQ(window.copies.count(), 0);
}

} // namespace
} // namespace birth::testing
