#pragma once
// The worked answers of chapter-4 computation questions 11 to 15 ("第N题解答"). Each
// shows one document, content/exams/chapter4/answers/qNN.html: the method, then the
// paper's own data reduced by elementary row operations and the answer read off the
// reduced form. The workings are pure, in kinds/chapter4/computation_working.h, the
// reduced form recomputed from the question's own data (question 11's expression lines
// as kinds::paibian lays out their pieces; question 15 shows representationWorking).
// Frm4T15 handed no drawn matrix says "尚未生成试卷". Questions 11, 12 and 13 also
// explain comprehensive templates 38, 39 and 40; their opener hands them the question
// instance either way.

#include "exams/answer_form.h"
#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/computation_working.h"

#include <QHash>
#include <QString>

namespace exams {

// Question 11 (and comprehensive template 38): the rank, a maximal independent subset
// and the other columns expressed by it, read off the reduced row echelon form.
class Frm4T11 : public WorkedAnswer<kinds::MaximalSubsetQuestion> {
public:
    Frm4T11();
    void fill(const kinds::MaximalSubsetQuestion &question) override;
    // The document's fields for a question (the expression lines as rich text).
    static QHash<QString, QString> workedFields(const kinds::MaximalSubsetQuestion &question);
};

// Question 12 (and comprehensive template 39): a fundamental system and a particular
// solution from the reduced augmented matrix.
class Frm4T12 : public WorkedAnswer<kinds::FundamentalSystemQuestion> {
public:
    Frm4T12();
    void fill(const kinds::FundamentalSystemQuestion &question) override;
    static QHash<QString, QString> workedFields(const kinds::FundamentalSystemQuestion &question);
};

// Question 13 (and comprehensive template 40): the coordinates of β in a basis.
class Frm4T13 : public WorkedAnswer<kinds::BasisCoordinatesQuestion> {
public:
    Frm4T13();
    void fill(const kinds::BasisCoordinatesQuestion &question) override;
    static QHash<QString, QString> workedFields(const kinds::BasisCoordinatesQuestion &question);
};

// Question 14: the transition matrix from (A, B) reduced to (E, P).
class Frm4T14 : public WorkedAnswer<kinds::TransitionMatrixQuestion> {
public:
    Frm4T14();
    void fill(const kinds::TransitionMatrixQuestion &question) override;
    static QHash<QString, QString> workedFields(const kinds::TransitionMatrixQuestion &question);
};

// Question 15: the conditions on a and b from the symbolic elimination of (A, β).
// Without a drawn paper it says so instead of showing empty data.
class Frm4T15 : public WorkedAnswer<kinds::ParameterRepresentationQuestion> {
public:
    Frm4T15();
    void fill(const kinds::ParameterRepresentationQuestion &question) override;
    // The keys of the question it explains ("a=a0", "b<>b0", "a<>a0", "a=a0", "b=b0").
    const platform::FixedArray<QString, 0, 4> &LabT15Jd() const { return keys_; }

private:
    platform::FixedArray<QString, 0, 4> keys_;
};

// The fields of question 15's document for a working (shared with the comprehensive
// paper's template 46, which shows the same document).
QHash<QString, QString> representationFields(const kinds::RepresentationData &data,
                                             const kinds::RepresentationWorking &working);
// Whether question 15's data holds a drawn matrix.
bool representationDrawn(const kinds::RepresentationData &data);

} // namespace exams
