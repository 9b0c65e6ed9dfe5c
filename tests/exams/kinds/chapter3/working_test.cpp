// What the chapter-3 worked answers show, over many drawn papers: every key they show
// is the one the scorer accepts (the right-answer sheet, which scores 100).

#include "exams/chapter3/chapter3_paper.h"
#include "exams/kinds/chapter3/working.h"

#include "platform/random.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// The cells name(first) .. name(first + count - 1) of a worked answer's fields.
QStringList cells(const QHash<QString, QString> &f, const char *name, int first, int count)
{
    // The index is part of the field name: "after" with first 3 and count 3 reads after(3),
    // after(4) and after(5). A missing field gives an empty string, which then fails against a
    // filled box.
    QStringList out;
    for (int i = first; i < first + count; ++i)
        out << f.value(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    return out;
}

QStringList boxes(const Chapter3Answers &a, int first, int count)
{
    // Box numbers are the paper's own, so the result lines up entry by entry with a list from
    // cells().
    QStringList out;
    for (int i = first; i < first + count; ++i)
        out << a.TxtT2(i);
    return out;
}

TEST(Chapter3Working, EveryKeyAWorkedAnswerShowsIsTheOneTheScorerAccepts)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        platform::seedRandom(seed);
        Chapter3Paper p;
        generateChapter3Questions(p);
        const Chapter3Answers right = chapter3RightAnswers(p);
        // An assertion, not an expectation: a sheet that did not score 100 could not serve as the
        // measure for the comparisons below.
        ASSERT_EQ(scoreChapter3Paper(p, right).total, 100) << seed;
        auto worked = [&](int q) { return chapter3WorkedFields(q, p); };
        auto verdictOf = [](const QString &key) { return key == QLatin1String("1"); };
        for (int q : {1, 2, 3}) {
            // The verdict is compared as a whole sentence, and questions 1 to 3 word it
            // differently from 4 and 5. Any other wording reads as false here.
            const bool shownTrue = worked(q).value(QStringLiteral("verdict")) == QStringLiteral("正确的。");
            EXPECT_EQ(shownTrue, verdictOf(right.TxtT2(q))) << seed << " q" << q;
        }
        for (int q : {4, 5}) {
            const bool shownTrue = worked(q).value(QStringLiteral("verdict")) == QStringLiteral("正确。");
            EXPECT_EQ(shownTrue, verdictOf(right.TxtT2(q))) << seed << " q" << q;
        }
        EXPECT_EQ(worked(6).value(QStringLiteral("rank")), right.TxtT2(6).trimmed()) << seed;
        EXPECT_EQ(worked(7).value(QStringLiteral("answer")), right.TxtT2(7)) << seed;
        // Question 8 fills nine boxes, 8 to 16, so question 9 stands in box 17; from here on box
        // numbers run ahead of question numbers.
        EXPECT_EQ(cells(worked(8), "LabT8Jd", 0, 9), boxes(right, 8, 9)) << seed;
        EXPECT_EQ(worked(9).value(QStringLiteral("bound")), right.TxtT2(17)) << seed;
        EXPECT_EQ(worked(10).value(QStringLiteral("count")), right.TxtT2(18)) << seed;
        EXPECT_EQ(cells(worked(11), "LabT11Jd", 0, 12), boxes(right, 19, 12)) << seed;
        EXPECT_EQ(worked(12).value(QStringLiteral("rank")), right.TxtT2(31).trimmed()) << seed;
        EXPECT_EQ(cells(worked(13), "LabT13Jd", 0, 9), boxes(right, 32, 9)) << seed;
        EXPECT_EQ(cells(worked(14), "LabT14Jd", 0, 6), boxes(right, 41, 6)) << seed;
        EXPECT_EQ(cells(worked(15), "LabT15Jd", 0, 12), boxes(right, 47, 12)) << seed;
        // The working ends in the key: A^-1 and X stand right of the bar.
        for (int r = 0; r < 3; ++r) {
            // Rows are six cells wide with the bar after the third: row 1 gives cells 9 to 11
            // against boxes 35 to 37.
            EXPECT_EQ(cells(worked(13), "after", 6 * r + 3, 3), boxes(right, 32 + 3 * r, 3)) << seed;
            // Rows are five cells wide, two of them right of the bar: row 1 gives cells 8 and 9
            // against boxes 43 and 44.
            EXPECT_EQ(cells(worked(14), "after", 5 * r + 3, 2), boxes(right, 41 + 2 * r, 2)) << seed;
        }
    }
}

} // namespace
