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
