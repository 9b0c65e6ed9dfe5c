// Every chapter-3 question kind, over many draws: the right answer it declares scores
// full marks with every scored box right, and an all-blank sheet scores nothing.

#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/figures.h"
#include "exams/kinds/chapter3/statements.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace exams::kinds {
namespace {

// A kind with its generator and its full marks.
template <class Kind, Kind (*Draw)(), int Full> struct KindCase {
    using Type = Kind;
    // Wraps the generator given as a template argument, so the typed test can call it knowing
    // nothing but its type parameter.
    static Kind draw() { return Draw(); }
    static constexpr int full = Full;
};

using Chapter3Kinds = ::testing::Types<
    KindCase<ElementaryOperationsQuestion, drawElementaryOperations, 3>,
    KindCase<ReducibleFormQuestion, drawReducibleForm, 3>,
    KindCase<ElementaryProductQuestion, drawElementaryProduct, 3>, KindCase<MinorRankQuestion, drawMinorRank, 3>,
    KindCase<NonzeroSolutionQuestion, drawNonzeroSolution, 3>, KindCase<EquivalentRankQuestion, drawEquivalentRank, 5>,
    KindCase<SolvabilityConditionQuestion, drawSolvabilityCondition, 5>,
    KindCase<ElementaryMatrixQuestion, drawElementaryMatrix, 5>, KindCase<RankBoundQuestion, drawRankBound, 5>,
    KindCase<MinorCountQuestion, drawMinorCount, 5>, KindCase<ReducedFormQuestion, drawReducedForm, 9>,
    KindCase<EchelonRankQuestion, drawEchelonRank, 9>, KindCase<RowInverseQuestion, drawRowInverse, 9>,
    KindCase<RowMatrixEquationQuestion, drawRowMatrixEquation, 9>,
    KindCase<GeneralSolutionQuestion, drawGeneralSolution, 9>, KindCase<PlanesQuestion, drawPlanes, 5>,
    KindCase<FaceTransformQuestion, drawFaceTransform, 5>, KindCase<ProofQuestion, drawProof, 5>>;

template <class Case> class Chapter3KindTest : public ::testing::Test {};
TYPED_TEST_SUITE(Chapter3KindTest, Chapter3Kinds);

// A field visitor that counts the fields a kind declares, data and keys apart.
struct FieldCount {
    // Handed to a kind's fields(), which reports its fields through data() and key(). Names and
    // values are ignored, so a field of any type can be counted.
    int shown = 0, keys = 0;
    template <class T> void data(const char *, const T &) { ++shown; }
    template <class T> void key(const char *, const T &) { ++keys; }
};

// Runs once for each KindCase in the list above, so a new kind is covered by adding its line there
// with its generator and full marks.
TYPED_TEST(Chapter3KindTest, ItsRightAnswerScoresFullMarksAndABlankSheetNothing)
{
    using Kind = typename TypeParam::Type;
    constexpr int n = Kind::boxCount;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Reseeding inside the loop makes each paper depend on its own seed alone, so a failure
        // can be replayed from the seed in its message.
        platform::seedRandom(seed);
        const Kind kind = TypeParam::draw();

        FieldCount fields;
        kind.fields(fields);
        EXPECT_GT(fields.keys, 0);

        // The right answer goes through the same score() as a student's sheet, so a key written in
        // a form the scorer rejects shows up here.
        std::array<QString, n> typed;
        kind.rightAnswer(std::span<QString, n>(typed));
        std::array<BoxMark, n> marks{};
        EXPECT_EQ(kind.score(std::span<const QString, n>(typed), std::span<BoxMark, n>(marks)), TypeParam::full)
            << "seed " << seed;
        // A kind may leave boxes unmarked, so the test asks for no wrong box and at least one
        // right one, not for every box right.
        EXPECT_EQ(std::count(marks.begin(), marks.end(), BoxMark::Wrong), 0) << "seed " << seed;
        EXPECT_GT(std::count(marks.begin(), marks.end(), BoxMark::Right), 0) << "seed " << seed;
        // Full marks must not rest on an empty box: one marked right has to hold more than blanks.
        for (std::size_t b = 0; b < typed.size(); ++b) {
            if (marks[b] == BoxMark::Right) {
                EXPECT_FALSE(typed[b].trimmed().isEmpty()) << "seed " << seed << " box " << b;
            }
        }

        const std::array<QString, n> blank{};
        std::array<BoxMark, n> blankMarks{};
        EXPECT_EQ(kind.score(std::span<const QString, n>(blank), std::span<BoxMark, n>(blankMarks)), 0)
            << "seed " << seed;
        // A score of 0 alone could hide a right mark on an empty box, so the marks are counted
        // too.
        EXPECT_EQ(std::count(blankMarks.begin(), blankMarks.end(), BoxMark::Right), 0) << "seed " << seed;
    }
}

TEST(Chapter3Kinds, TheDrawsReachEveryProofVariantAndEveryPlanesPicture)
{
    // Sets drop repeats, so after 300 seeds they hold the distinct values reached. For the
    // pictures just their number, 8, is checked, not which values they are.
    std::set<int> variants, pictures;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        platform::seedRandom(seed);
        variants.insert(drawProof().variant);
        pictures.insert(drawPlanes().picture);
    }
    EXPECT_EQ(variants, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(pictures.size(), 8u);
}

} // namespace
} // namespace exams::kinds
