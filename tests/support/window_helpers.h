#pragma once
// Helpers for driving windows in tests.

#include <QString>

#include <gtest/gtest.h>

class QWidget;
class QLineEdit;
class QTextDocument;

namespace testsupport {

// How often the program would have ended since the counter was last reset.
int &programEnds();

// Runs pending events, deferred deletions included, so unloaded windows are gone.
void settle();

// Types text into a box key by key (as a user would; change handlers run).
void typeInto(QLineEdit *box, const QString &text);
void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A document's text as read, block by block, each formula picture as [name]; with
// markScripts a subscript reads _1_ and a superscript ^2^, so that "α_1_ + 2α_2_" shows
// which digits are coefficients.
QString readableText(const QTextDocument &document, bool markScripts = false);

// The pieces of a formula composed as rich text that are not set in the face and size
// of the formula pictures (Latin Modern at 18 pixels; a blank or a slanted Greek letter
// may come from the mathematics face; pictures and the punctuation between formulas
// are left aside): one formula is set in one face. Each piece is
// given as its text with the face and pixel size it has, the pieces joined by "; ".
QString piecesOutsideTheFormulaFace(const QString &html);

// A fixture for window tests without a catalog: every test starts with no window
// loaded, the shared state at its start values and the program-end counter at 0, and
// leaves no window, screen size or shared state behind. A fixture that overrides
// SetUp or TearDown calls these first.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testsupport
