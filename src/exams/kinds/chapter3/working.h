#pragma once
// What the chapter-3 worked answers show, as named texts for their documents: the
// paper's data and keys, the verdicts of the true/false questions and the working of
// the computation questions (taken from the kinds, which computed it once when the
// paper was drawn). Pure functions of the question kinds; no widget.

#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/figures.h"
#include "exams/kinds/chapter3/statements.h"

#include <QHash>
#include <QString>

namespace exams::kinds {

// The fields of a worked answer, by the names its document uses, from the question
// kind alone, so that any paper holding the kind (the chapter paper, a comprehensive
// paper) shows the same working.
QHash<QString, QString> workedFields(const kinds::ElementaryOperationsQuestion &q);
QHash<QString, QString> workedFields(const kinds::ReducibleFormQuestion &q);
QHash<QString, QString> workedFields(const kinds::ElementaryProductQuestion &q);
QHash<QString, QString> workedFields(const kinds::MinorRankQuestion &q);
QHash<QString, QString> workedFields(const kinds::NonzeroSolutionQuestion &q);
QHash<QString, QString> workedFields(const kinds::EquivalentRankQuestion &q);
QHash<QString, QString> workedFields(const kinds::SolvabilityConditionQuestion &q);
QHash<QString, QString> workedFields(const kinds::ElementaryMatrixQuestion &q);
QHash<QString, QString> workedFields(const kinds::RankBoundQuestion &q);
QHash<QString, QString> workedFields(const kinds::MinorCountQuestion &q);
QHash<QString, QString> workedFields(const kinds::ReducedFormQuestion &q);
QHash<QString, QString> workedFields(const kinds::EchelonRankQuestion &q);
QHash<QString, QString> workedFields(const kinds::RowInverseQuestion &q);
QHash<QString, QString> workedFields(const kinds::RowMatrixEquationQuestion &q);
QHash<QString, QString> workedFields(const kinds::GeneralSolutionQuestion &q);

// The step text of question 8: which rows or columns were exchanged or combined,
// e.g. "第1行与第2行交换而得到" or "第1列的－1倍加到第3列上去而得到".
QString elementaryStepText(const kinds::ElementaryMatrixQuestion &q);

} // namespace exams::kinds
