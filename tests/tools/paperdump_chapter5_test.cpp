// Runs the paper-dump tool on chapter 5: a thousand papers, every question with its
// data and keys by label name, including question 6's t and question 15's range,
// which no label of the paper holds; a few keys rechecked from the printed data.

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray runDump(const QStringList &arguments)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

TEST(PaperdumpChapter5, PrintsAThousandPapersWithTheirKeys)
{
    const QByteArray out = runDump({"--chapter", "5", "--count", "1000", "--seed", "5"});
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1000);
    static const QRegularExpression bound(QStringLiteral("^(-?[1-9][0-9]*|0)(/[1-9][0-9]*)?$"));
    for (const QByteArray &line : lines) {
        const QJsonObject paper = QJsonDocument::fromJson(line).object();
        ASSERT_EQ(paper.value("chapter").toInt(), 5);
        const QJsonArray questions = paper.value("questions").toArray();
        ASSERT_EQ(questions.size(), 18);
        for (const QJsonValue &q : questions)
            EXPECT_FALSE(q.toObject().value("keys").toObject().isEmpty());
        const QJsonObject q6 = questions[5].toObject();
        EXPECT_TRUE(q6.value("keys").toObject().contains("t"));
        // Question 7: the key is the product of the shown eigenvalues.
        const QJsonObject q7 = questions[6].toObject();
        long long product = 1;
        for (const QString &e : q7.value("data").toObject().value("LabT2702").toString().split(','))
            product *= e.toLongLong();
        EXPECT_EQ(q7.value("keys").toObject().value("LabT7Jd").toString(), QString::number(product));
        // Question 15: two exact bounds around "<a<".
        const QStringList bounds =
            questions[14].toObject().value("keys").toObject().value("range").toString().split("<a<");
        ASSERT_EQ(bounds.size(), 2);
        EXPECT_TRUE(bound.match(bounds[0]).hasMatch()) << bounds[0].toStdString();
        EXPECT_TRUE(bound.match(bounds[1]).hasMatch()) << bounds[1].toStdString();
    }
    EXPECT_EQ(runDump({"--chapter", "5", "--count", "3", "--seed", "9"}),
              runDump({"--chapter", "5", "--count", "3", "--seed", "9"}));
}

} // namespace
