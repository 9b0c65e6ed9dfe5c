#include "platform/document_view.h"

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
    if (sources.contains(QStringLiteral("q04_f1.svg")))
        EXPECT_NE(chapter1.loadImage(QStringLiteral("q04_f1.svg")).cacheKey(), a.cacheKey());
}

} // namespace
