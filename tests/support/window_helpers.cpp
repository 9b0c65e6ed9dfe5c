#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

int &programEnds()
{
    static int count = 0;
    return count;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void typeInto(QLineEdit *box, const QString &text) { QTest::keyClicks(box, text); }

void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void WindowTest::SetUp()
{
    platform::FormRegistry::unloadAll();
    settle();
    data::resetSharedState();
    programEnds() = 0;
}

void WindowTest::TearDown()
{
    platform::FormRegistry::unloadAll();
    settle();
    platform::setScreenSizeTwipsForTest(0, 0);
    data::resetSharedState();
}

} // namespace testsupport
