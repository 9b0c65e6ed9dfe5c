#include "platform/form.h"
#include "platform/twips.h"

#include "support/window_helpers.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

int loads = 0;
int unloads = 0;

class Sample : public platform::Form {
public:
    void formLoad() override
    {
        ++loads;
        value = 7;
    }
    void formUnload() override { ++unloads; }
    int value = 0;
};

class Other : public platform::Form {};

class FormRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FormRegistry::unloadAll();
        testsupport::settle();
        loads = unloads = 0;
        testsupport::programEnds() = 0;
    }
};

TEST_F(FormRegistryTest, TouchLoadsOnceAndPeekNeverLoads)
{
    EXPECT_EQ(platform::peek<Sample>(), nullptr);
    Sample *first = platform::load<Sample>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::load<Sample>(), first);
    EXPECT_EQ(platform::peek<Sample>(), first);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(first->isVisible());
    platform::show<Sample>();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(loads, 1);
}

TEST_F(FormRegistryTest, UnloadRerunsLoadOnNextTouch)
{
    Sample *first = platform::show<Sample>();
    first->value = 99;
    platform::unload<Sample>();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(platform::peek<Sample>(), nullptr);
    testsupport::settle();
    Sample *second = platform::load<Sample>();
    EXPECT_EQ(second->value, 7);
    EXPECT_EQ(loads, 2);
    // Unloading a window that is not loaded does nothing.
    platform::unload<Other>();
    EXPECT_EQ(unloads, 1);
}

// The deferred deletion of an unloaded window runs through the window's own event
// handling, which must not look at the window once the deletion is done (the address
// sanitizer reports any such read).
TEST_F(FormRegistryTest, AnUnloadedWindowIsNotReadWhileItIsDeleted)
{
    for (const bool byClose : {false, true}) {
        QPointer<Sample> form = platform::show<Sample>();
        form->move(40, 30);
        testsupport::settle();
        if (byClose)
            form->close();
        else
            platform::unload<Sample>();
        ASSERT_FALSE(form.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull()) << byClose;
        EXPECT_EQ(platform::peek<Sample>(), nullptr);
    }
    EXPECT_EQ(unloads, 2);
}

TEST_F(FormRegistryTest, ClosingAWindowUnloadsIt)
{
    Sample *form = platform::show<Sample>();
    form->close();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(platform::peek<Sample>(), nullptr);
}

TEST_F(FormRegistryTest, ProgramEndsWhenTheLastWindowIsUnloaded)
{
    platform::show<Sample>();
    platform::show<Other>();
    platform::unload<Sample>();
    testsupport::settle();
    EXPECT_EQ(testsupport::programEnds(), 0);
    platform::unload<Other>();
    testsupport::settle();
    EXPECT_EQ(testsupport::programEnds(), 1);
}

TEST_F(FormRegistryTest, ReplacingOneWindowByAnotherInOneHandlerKeepsTheProgram)
{
    platform::show<Sample>();
    platform::unload<Sample>();
    platform::show<Other>();
    testsupport::settle();
    EXPECT_EQ(testsupport::programEnds(), 0);
}

} // namespace

// A design's window height is its outer height: the frame, title bar included, is the
// designed rectangle and the client area is what the frame leaves, both before the
// window manager has framed the window (the last frame seen is assumed) and after.
TEST_F(FormRegistryTest, TheFrameIsTheDesignedOuterRectangle)
{
    Sample *framed = platform::show<Sample>();
    testsupport::settle();
    const QMargins margins = framed->frameGeometry().size() == framed->geometry().size()
                                 ? QMargins()
                                 : QMargins(framed->geometry().left() - framed->frameGeometry().left(),
                                            framed->geometry().top() - framed->frameGeometry().top(),
                                            framed->frameGeometry().right() - framed->geometry().right(),
                                            framed->frameGeometry().bottom() - framed->geometry().bottom());
    EXPECT_EQ(platform::Form::knownFrameMargins(), margins);

    Other *other = platform::load<Other>();
    other->setFrameGeometryTwips(0, 0, 9000, 6000, true);
    const int width = platform::twipsToPixels(9000);
    const int height = platform::twipsToPixels(6000);
    // Not yet shown: the frame last seen is taken off the client.
    EXPECT_EQ(other->height(), height - margins.top() - margins.bottom());
    EXPECT_EQ(other->width(), width - margins.left() - margins.right());
    platform::show<Other>();
    testsupport::settle();
    EXPECT_EQ(other->frameGeometry().height(), height);
    EXPECT_EQ(other->frameGeometry().width(), width);
    EXPECT_EQ(other->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(other->minimumSize(), other->maximumSize()); // fixed
}
