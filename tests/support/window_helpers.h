#pragma once
// Helpers for driving windows in tests.

#include <QString>

#include <gtest/gtest.h>

class QWidget;
class QLineEdit;

namespace testsupport {

// How often the program would have ended since the counter was last reset.
int &programEnds();

// Runs pending events, deferred deletions included, so unloaded windows are gone.
void settle();

// Types text into a box key by key (as a user would; change handlers run).
void typeInto(QLineEdit *box, const QString &text);
void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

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
