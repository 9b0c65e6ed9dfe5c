// Every question kind of chapters 1 and 2, through its declarations alone: for many
// drawn papers the declared right answer scores the kind's full points with every
// box it types marked right, an all-blank sheet scores 0 with no box right, and
// blanking any single typed box loses points.

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter4/chapter4_paper.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>

using namespace exams;

namespace {

// A drawn paper of each chapter, kept for the kinds that are views over it.
const Chapter1Paper &chapter1Paper(int n)
{
    // One static object serves all calls, so it outlives the return, but the next call overwrites
    // it: a reference kept from paper 3 shows paper 4 once that is drawn.
    static Chapter1Paper paper;
    // Reseeding before each draw ties a paper to its number, whatever ran earlier: paper 17 is
    // drawn from seed 7018, so a failure reported for it can be drawn again.
    platform::seedRandom(7001 + n);
    generateChapter1Questions(paper);
    return paper;
}
const Chapter2Paper &chapter2Paper(int n)
{
    static Chapter2Paper paper;
    platform::seedRandom(9001 + n);
    generateChapter2Questions(paper);
    return paper;
}

const Chapter4Paper &chapter4Paper(int n)
{
    static Chapter4Paper paper;
    platform::seedRandom(40001 + n);
    generateChapter4Questions(paper);
    return paper;
}
template <class Kind, int Points> struct Chapter4Kind {
    // The paper's type does not depend on Kind, so as<Kind>() needs no template keyword here,
    // unlike a call on a dependent type.
    static Kind of(int n) { return chapter4Paper(n).as<Kind>(); }
    static constexpr int points = Points;
};

// One kind: how to take it from a drawn paper, and its full points on the paper.
template <auto Member, int Points> struct Chapter1Kind {
    // Plain auto drops the reference, so this returns a copy of the member and a later draw does
    // not overwrite it. Member is a pointer to member, which lets one template take questions of
    // different types.
    static auto of(int n) { return chapter1Paper(n).*Member; }
    static constexpr int points = Points;
};
template <class Kind, int Points> struct Chapter2Kind {
    // The cast selects the Kind side of the whole paper, and a type the paper cannot be converted
    // to fails to compile.
    static Kind of(int n) { return static_cast<const Kind &>(chapter2Paper(n)); }
    static constexpr int points = Points;
};
struct ProofAndLine {
    static kinds::ProofAndLinePart of(int n)
    {
        const Chapter2Paper &p = chapter2Paper(n);
        // Both arguments are the same drawn paper, so the two halves of the part belong together.
        return kinds::ProofAndLinePart{p, p};
    }
    // The full score for the proof and the line together, since they are scored as one kind.
    static constexpr int points = 5;
};

// The fixture holds no state; what varies comes from TypeParam, which must offer a static of(int)
// and a constexpr points. An entry missing from Kinds is not run by this suite.
template <class T> class EveryKind : public ::testing::Test {};

using Kinds = ::testing::Types<
    Chapter1Kind<&Chapter1Paper::q1, 3>, Chapter1Kind<&Chapter1Paper::q2, 3>, Chapter1Kind<&Chapter1Paper::q3, 3>,
    Chapter1Kind<&Chapter1Paper::q4, 3>, Chapter1Kind<&Chapter1Paper::q5, 3>, Chapter1Kind<&Chapter1Paper::q6, 5>,
    Chapter1Kind<&Chapter1Paper::q7, 5>, Chapter1Kind<&Chapter1Paper::q8, 5>, Chapter1Kind<&Chapter1Paper::q9, 5>,
    Chapter1Kind<&Chapter1Paper::q10, 5>, Chapter1Kind<&Chapter1Paper::q11, 9>, Chapter1Kind<&Chapter1Paper::q12, 9>,
    Chapter1Kind<&Chapter1Paper::q13, 9>, Chapter1Kind<&Chapter1Paper::q14, 9>, Chapter1Kind<&Chapter1Paper::q15, 9>,
    Chapter1Kind<&Chapter1Paper::q16, 5>, Chapter1Kind<&Chapter1Paper::q17, 5>, Chapter1Kind<&Chapter1Paper::q18, 5>,
    Chapter2Kind<kinds::OperationDefinedQuestion, 3>, Chapter2Kind<kinds::ZeroProductQuestion, 3>,
    Chapter2Kind<kinds::ProductRuleQuestion, 3>, Chapter2Kind<kinds::ProductDeterminantQuestion, 3>,
    Chapter2Kind<kinds::SkewDeterminantQuestion, 3>, Chapter2Kind<kinds::MatrixEqualityQuestion, 5>,
    Chapter2Kind<kinds::ScaledDeterminantQuestion, 5>, Chapter2Kind<kinds::LinearCombinationQuestion, 5>,
    Chapter2Kind<kinds::MatrixEquation2Question, 5>, Chapter2Kind<kinds::TransformationMatrixQuestion, 5>,
    Chapter2Kind<kinds::ProductTransposeQuestion, 9>, Chapter2Kind<kinds::Inverse3Question, 9>,
    Chapter2Kind<kinds::ShiftedInverseQuestion, 9>, Chapter2Kind<kinds::PolynomialInverseQuestion, 9>,
    Chapter2Kind<kinds::BlockPowerQuestion, 9>, Chapter2Kind<kinds::ParallelogramQuestion, 10>, ProofAndLine,
    Chapter4Kind<kinds::DependenceStatementQuestion, 3>, Chapter4Kind<kinds::RankStatementQuestion, 3>,
    Chapter4Kind<kinds::SolutionPairQuestion, 3>, Chapter4Kind<kinds::SolutionStatementQuestion, 3>,
    Chapter4Kind<kinds::ThreeVectorBasisQuestion, 3>, Chapter4Kind<kinds::VectorCombinationQuestion, 5>,
    Chapter4Kind<kinds::DependentParameterQuestion, 5>, Chapter4Kind<kinds::SolutionsDifferenceQuestion, 5>,
    Chapter4Kind<kinds::SolutionSpaceDimensionQuestion, 5>, Chapter4Kind<kinds::RedundantEquationsQuestion, 5>,
    Chapter4Kind<kinds::MaximalSubsetQuestion, 9>, Chapter4Kind<kinds::FundamentalSystemQuestion, 9>,
    Chapter4Kind<kinds::BasisCoordinatesQuestion, 9>, Chapter4Kind<kinds::TransitionMatrixQuestion, 9>,
    Chapter4Kind<kinds::ParameterRepresentationQuestion, 9>, Chapter4Kind<kinds::VectorTripleFigureQuestion, 5>,
    Chapter4Kind<kinds::PlaneTripleFigureQuestion, 5>, Chapter4Kind<kinds::Chapter4ProofQuestion, 5>>;
TYPED_TEST_SUITE(EveryKind, Kinds);

// Each listed kind draws its whole paper anew for every n, so run time grows with this number
// times the length of Kinds.
constexpr int Papers = 300;

TYPED_TEST(EveryKind, TheDeclaredRightAnswerScoresFullMarksAndBlanksScoreNothing)
{
    for (int n = 0; n < Papers; ++n) {
        const auto kind = TypeParam::of(n);
        // The count must be a compile-time constant because it sizes the arrays below.
        constexpr int count = decltype(kind)::boxCount;
        std::array<QString, count> right;
        kind.rightAnswer(right);
        std::array<kinds::BoxMark, count> marks{};
        // ASSERT ends this kind's test at the first paper that misses full marks, since the later
        // checks compare against that score; the EXPECT checks carry on to the next box.
        ASSERT_EQ(kind.score(right, marks), TypeParam::points) << "paper " << n;
        // A box the right sheet leaves empty is not asked for (question 11's grid
        // around the product cells) and stays unmarked.
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(marks[k], right[k].isEmpty() ? kinds::BoxMark::Unmarked : kinds::BoxMark::Right)
                << "paper " << n << " box " << k;

        std::array<QString, count> blank;
        // The marks still hold Right from the full sheet, and a box that score leaves untouched
        // would fail the check below.
        marks = {};
        EXPECT_EQ(kind.score(blank, marks), 0) << "paper " << n;
        // Either Wrong or Unmarked is accepted for a blank box; only Right is ruled out.
        for (int k = 0; k < count; ++k)
            EXPECT_NE(marks[k], kinds::BoxMark::Right) << "paper " << n << " box " << k;

        for (int k = 0; k < count; ++k) {
            // Blanking a box that is already empty changes nothing, so the score would stay full
            // and the check for a loss would fail.
            if (right[k].isEmpty())
                continue;
            // A fresh copy per box keeps exactly one answer missing at a time.
            std::array<QString, count> oneBlank = right;
            oneBlank[k].clear();
            marks = {};
            // Only some loss is required, so a kind may choose how many points a box costs.
            EXPECT_LT(kind.score(oneBlank, marks), TypeParam::points) << "paper " << n << " box " << k << " blank";
        }
    }
}

// The kinds' boxes add up to the box tables, and the points to 100.
TEST(EveryKindTables, TheKindsTakeEveryBoxOfTheirPaper)
{
    int boxes1 = 0, boxes2 = 0;
    forEachChapter1Part(chapter1Paper(0), [&](int, const auto &kind) { boxes1 += kind.boxCount; });
    forEachChapter2Part(chapter2Paper(0), [&](int, const auto &kind) { boxes2 += kind.boxCount; });
    EXPECT_EQ(boxes1, kinds::boxTotal(kChapter1Boxes));
    EXPECT_EQ(boxes2, kinds::boxTotal(kChapter2Boxes));
    // Both calls redraw the same static paper, so this relies on one seed giving one paper. The
    // points in Kinds agree with the total: 5·3 + 5·5 + 5·9 + 3·5 = 100 for chapter 1.
    EXPECT_EQ(scoreChapter1Paper(chapter1Paper(1), chapter1RightAnswers(chapter1Paper(1))).total, 100);
    EXPECT_EQ(scoreChapter2Paper(chapter2Paper(1), chapter2RightAnswers(chapter2Paper(1))).total, 100);
    int boxes4 = 0;
    forEachChapter4Part(chapter4Paper(0), [&](int, const auto &kind) { boxes4 += kind.boxCount; });
    EXPECT_EQ(boxes4, kinds::boxTotal(kChapter4Boxes));
    EXPECT_EQ(scoreChapter4Paper(chapter4Paper(1), chapter4RightAnswers(chapter4Paper(1))).total, 100);
}

} // namespace
