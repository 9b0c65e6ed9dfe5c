#pragma once
// The comprehensive paper as data: the table of its 46 templates, the 15 slots a
// paper draws them from, the draw of a whole paper and the scoring of a submission.
//
// Each template that poses a chapter question holds that chapter's question kind and
// draws with it (same draws, ranges, redraws and key); the template only shows the
// kind's data under its own label names (LabzhTk, LabzhTkJd) and weighs the kind's
// judgement of each box with its own points. Nothing here touches a widget or the
// database.

#include "exams/comprehensive/comprehensive_templates.h"
#include "exams/kinds/answer_check.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QString>

#include <array>

namespace exams {

using kinds::BoxMark;

inline constexpr int kTemplateCount = 46;
inline constexpr int kSlotCount = 15;
inline constexpr int kAreaCount = 6;
inline constexpr int kBoxCount = 186;

enum class Section { Judgement, FillIn, Computation };

// One row of the template table: points, the slot that can draw it, its knowledge
// area and its answer boxes TxtT2(firstBox) .. TxtT2(firstBox + boxCount - 1).
struct ComprehensiveTemplate {
    int k;
    int points;
    int slot;
    int area;
    int firstBox;
    int boxCount;
};

// Templates 1 .. 46 (index 0 unused).
extern const std::array<ComprehensiveTemplate, kTemplateCount + 1> kComprehensiveTemplates;
Section sectionOf(int k);
// The templates a slot draws from, in template order.
std::vector<int> slotPool(int slot);
// Names of the knowledge areas 1 .. 6.
QString comprehensiveAreaName(int area);

// The composition of one paper.
struct ComprehensiveComposition {
    platform::FixedArray<int, 1, kSlotCount> DrawnTemplates;
    platform::FixedArray<bool, 1, kTemplateCount> TemplateOnPaper;
    platform::FixedArray<int, 1, kAreaCount> AreaMaxima;
    // The number each template has on the paper (1 .. 15), 0 when not drawn.
    platform::FixedArray<int, 1, kTemplateCount> questionNumber;
};
// Draws slots 1 .. 15 in slot order from platform::Rnd() (slot 11 takes no number,
// slot 14 one when it gives 46 and two otherwise), then numbers the drawn templates
// in template order and adds up the area maxima.
ComprehensiveComposition drawComposition();

// The answer boxes of the paper (TxtT2(1) .. TxtT2(186)).
template <class T> struct ComprehensiveBoxes {
    platform::FixedArray<T, 1, kBoxCount> TxtT2;
};
using ComprehensiveAnswers = ComprehensiveBoxes<QString>;
using ComprehensiveMarks = ComprehensiveBoxes<BoxMark>;

struct ComprehensivePaper {
    ComprehensiveComposition composition;
    comprehensive::Templates templates;
};

// The composition, then the 46 generators in template order.
ComprehensivePaper drawComprehensivePaper();
// Runs the 46 generators in template order (setzhT1 ...).
void generateComprehensiveTemplates(comprehensive::Templates &templates);
// Whether template k has its generator and scorer here yet.
bool templateBuilt(int k);

// Template k's points for the typed answers; its boxes marked.
int scoreComprehensiveTemplate(int k, const comprehensive::Templates &templates, const ComprehensiveAnswers &answers,
                               ComprehensiveMarks &marks);
// The right sheet of template k written into its boxes.
void fillTemplateRightAnswer(int k, const comprehensive::Templates &templates, ComprehensiveAnswers &answers);

struct ComprehensiveScore {
    ComprehensiveMarks marks;
    platform::FixedArray<int, 1, kTemplateCount> ComprehensiveScores;
    platform::FixedArray<int, 1, kAreaCount> AreaScores;
    int total = 0;
};
// Scores the drawn templates in template order.
ComprehensiveScore scoreComprehensivePaper(const ComprehensivePaper &paper, const ComprehensiveAnswers &answers);
ComprehensiveAnswers comprehensiveRightAnswers(const ComprehensivePaper &paper);

// The rules of the score analysis: the six areas with this paper's maxima (an area
// without a question on the paper has maximum 0), computing rated on the 50 points
// of the computation section.
AnalysisRules comprehensiveAnalysisRules(const std::vector<int> &areaMaxima);

} // namespace exams
