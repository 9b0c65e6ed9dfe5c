#include "platform/document_view.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

using platform::DocumentView;

namespace {

TEST(DocumentView, ShowsAContentDocumentWithThePicturesBesideIt)
{
    DocumentView view;
    ASSERT_TRUE(view.setDocumentPath(QStringLiteral(":/content/shell/frmzhongxjj/platform.html")));
    EXPECT_EQ(view.documentPath(), QStringLiteral(":/content/shell/frmzhongxjj/platform.html"));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Kestrum")));
    const QStringList images = view.imageSources();
    ASSERT_FALSE(images.isEmpty());
    EXPECT_TRUE(images.contains(QStringLiteral("det2.svg")));
    for (const QString &source : images) {
        const QImage image = view.loadImage(source);
        EXPECT_FALSE(image.isNull()) << qPrintable(source);
        EXPECT_GT(image.width(), 10) << qPrintable(source);
    }
    EXPECT_TRUE(view.loadImage(QStringLiteral("no-such-picture.svg")).isNull());
    EXPECT_TRUE(view.isReadOnly());
}

TEST(DocumentView, AMissingDocumentLeavesTheViewEmpty)
{
    DocumentView view;
    ASSERT_TRUE(view.setDocumentPath(QStringLiteral(":/content/shell/frmzhongxjj/tests.html")));
    EXPECT_FALSE(view.setDocumentPath(QStringLiteral(":/content/nothing/here.html")));
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_TRUE(view.imageSources().isEmpty());
    EXPECT_EQ(view.documentPath(), QStringLiteral(":/content/nothing/here.html"));
}

} // namespace

namespace {

// A picture is read and rendered once for the life of the program: a second document
// that shows it draws the same image; a picture of the same name in another folder is
// another picture.
TEST(DocumentView, PicturesAreRenderedOnceAndKeptByFolder)
{
    DocumentView first, second, other;
    ASSERT_TRUE(first.setDocumentPath(QStringLiteral(":/content/exams/chapter2/answers/q04.html")));
    ASSERT_TRUE(second.setDocumentPath(QStringLiteral(":/content/exams/chapter2/answers/q04.html")));
    ASSERT_TRUE(other.setDocumentPath(QStringLiteral(":/content/exams/chapter2/answers/q09.html")));
    const QImage a = first.loadImage(QStringLiteral("q04_f1.svg"));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(second.loadImage(QStringLiteral("q04_f1.svg")).cacheKey(), a.cacheKey());
    const QImage b = other.loadImage(QStringLiteral("q09_f1.svg"));
    ASSERT_FALSE(b.isNull());
    EXPECT_NE(b.cacheKey(), a.cacheKey());
    DocumentView chapter1;
    ASSERT_TRUE(chapter1.setDocumentPath(QStringLiteral(":/content/exams/chapter1/answers/q04.html")));
    const QStringList sources = chapter1.imageSources();
    if (sources.contains(QStringLiteral("q04_f1.svg"))) {
        EXPECT_NE(chapter1.loadImage(QStringLiteral("q04_f1.svg")).cacheKey(), a.cacheKey());
    }
}

} // namespace

namespace {

// Pictures decoded on other threads before a view shows its document are the ones the
// view reads itself.
TEST(DocumentView, PreparedPicturesAreTheOnesTheViewReads)
{
    const QString path = QStringLiteral(":/content/exams/chapter4/form40/q02.html");
    DocumentView::prepareImages(path);
    DocumentView::prepareImages(path); // nothing started twice
    DocumentView::prepareImages(QStringLiteral(":/content/nothing/here.html"));
    DocumentView view;
    ASSERT_TRUE(view.setDocumentPath(path));
    const QStringList sources = view.imageSources();
    ASSERT_FALSE(sources.isEmpty());
    for (const QString &source : sources) {
        QFile file(QStringLiteral(":/content/exams/chapter4/form40/") + source);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(source);
        const QImage decoded = QImage::fromData(file.readAll());
        ASSERT_FALSE(decoded.isNull()) << qPrintable(source);
        EXPECT_EQ(view.loadImage(source), decoded) << qPrintable(source);
    }
}

// A view given only the path of a document it fills itself shows nothing until it is
// given its text, and resolves its pictures beside that path.
TEST(DocumentView, ADocumentBaseLoadsNothing)
{
    DocumentView view;
    view.setDocumentBase(QStringLiteral(":/content/exams/chapter2/answers/q04.html"));
    EXPECT_EQ(view.documentPath(), QStringLiteral(":/content/exams/chapter2/answers/q04.html"));
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_FALSE(view.loadImage(QStringLiteral("q04_f1.svg")).isNull());
}

// A view that shows the window through it still draws its scroll bars: their groove and
// handle keep the program's opaque colours (transparent ones reach an X screen as a
// black strip).
TEST(DocumentView, ASeeThroughViewDrawsItsScrollBars)
{
    QWidget window;
    DocumentView view(&window);
    view.setSeeThrough();
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setPlainText(QStringLiteral("一行\n").repeated(60));
    window.show();
    EXPECT_EQ(view.palette().color(QPalette::Base).alpha(), 0);
    for (const QScrollBar *bar : {view.verticalScrollBar(), view.horizontalScrollBar()})
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                EXPECT_EQ(bar->palette().color(group, role).alpha(), 255) << role << " " << group;
}

} // namespace
