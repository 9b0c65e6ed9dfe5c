#include "paper_json.h"

#include "json_fields.h"

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter2/chapter2_paper.h"

#include <QJsonArray>

namespace paperdump {

namespace {

template <class T, int Lo, int Hi> QJsonArray array(const platform::FixedArray<T, Lo, Hi> &values)
{
    QJsonArray out;
    for (int i = Lo; i <= Hi; ++i)
        out.append(values(i));
    return out;
}

QJsonObject question(int number, const QJsonObject &data, const QJsonObject &keys)
{
    return QJsonObject{{"number", number}, {"data", data}, {"keys", keys}};
}


template <int Rows, int Cols, class T> QJsonArray rows(const T (&m)[Rows][Cols], int first, int last, int firstCol, int lastCol)
{
    QJsonArray out;
    for (int i = first; i <= last; ++i) {
        QJsonArray row;
        for (int j = firstCol; j <= lastCol; ++j)
            row.append(static_cast<qint64>(m[i][j]));
        out.append(row);
    }
    return out;
}

QJsonArray ints(const exams::Chapter1Paper &p, std::initializer_list<int> keys)
{
    QJsonArray out;
    for (int k : keys)
        out.append(static_cast<qint64>(p.Ch1Keys(k)));
    return out;
}

} // namespace

QJsonObject chapter1Json(const exams::Chapter1Paper &p, int number, quint64 seed)
{
    auto key = [&](int k) { return QJsonObject{{"Ch1Keys", static_cast<qint64>(p.Ch1Keys(k))}}; };
    QJsonArray questions;
    questions.append(question(1, {{"Label16", p.q1.Label16}, {"Ch1Q1Perm", array(p.q1.Ch1Q1Perm)}}, key(1)));
    questions.append(question(2, {{"Label19", p.q2.Label19}}, key(2)));
    questions.append(question(3,
                              {{"Label25", p.q3.Label25},
                               {"Label27", p.q3.Label27},
                               {"Label33", p.q3.Label33},
                               {"Label29", p.q3.Label29},
                               {"Label31", p.q3.Label31},
                               {"Label35", p.q3.Label35}},
                              key(3)));
    questions.append(question(4,
                              {{"Label38", p.q4.Label38},
                               {"Label39", p.q4.Label39},
                               {"Label40", p.q4.Label40},
                               {"Ch1Q4Matrix", rows(p.q4.Ch1Q4Matrix, 1, 3, 1, 4)}},
                              key(4)));
    questions.append(question(5,
                              {{"Label45", p.q5.Label45},
                               {"Label47", p.q5.Label47},
                               {"Label49", p.q5.Label49},
                               {"Label51", p.q5.Label51},
                               {"Label55", p.q5.Label55},
                               {"Label57", p.q5.Label57},
                               {"Label58", p.q5.Label58}},
                              key(5)));
    questions.append(question(
        6, {{"Label9", p.q6.Label9}, {"Ch1Q6Length", p.q6.Ch1Q6Length}, {"Ch1Q6Perm", array(p.q6.Ch1Q6Perm)}}, key(6)));
    questions.append(question(7, {{"Label62", p.q7.Label62}}, key(7)));
    questions.append(question(8,
                              {{"Label66", p.q8.Label66},
                               {"Label69", p.q8.Label69},
                               {"Label71", p.q8.Label71},
                               {"Ch1Q8Indices", array(p.q8.Ch1Q8Indices)}},
                              key(8)));
    questions.append(question(
        9, {{"Label78", array(p.q9.Label78)}, {"Label80", p.q9.Label80}, {"Label83", p.q9.Label83}}, key(9)));
    questions.append(question(10, {{"Label78", array(p.q10.Label78)}}, {{"Lab10Jd", p.q10.Lab10Jd}}));
    questions.append(question(11, {{"Label7", array(p.q11.Label7)}}, key(10)));
    questions.append(question(12,
                              {{"Label91", p.q12.Label91},
                               {"Label90", p.q12.Label90},
                               {"Label89", p.q12.Label89},
                               {"Ch1Q12System", rows(p.q12.Ch1Q12System, 1, 3, 1, 4)}},
                              {{"Ch1Q12Solution", array(p.q12.Ch1Q12Solution)}}));
    questions.append(question(13, {{"Label7", array(p.q13.Label7)}, {"Ch1Q13Values", rows(p.q13.Ch1Q13Values, 1, 4, 1, 4)}},
                              {{"Ch1Keys", ints(p, {14, 15})}}));
    questions.append(question(14, {{"Label7", array(p.q14.Label7)}, {"Label92", array(p.q14.Label92)}},
                              {{"Lab14Jd", p.q14.Lab14Jd}}));
    questions.append(question(15, {{"Label94", p.q15.Label94(1)}, {"Label95", p.q15.Label95(1)}, {"Label96", p.q15.Label96(1)}},
                              {{"Lab15Jd", array(p.q15.Lab15Jd)}}));
    questions.append(question(16, {{"Labch1t16", array(p.q16.Labch1t16)}}, {}));
    questions.append(question(17, {{"Labch1t17", array(p.q17.Labch1t17)}}, {}));
    questions.append(question(18, {{"PictureJHT", p.q18.PictureJHT}}, {}));
    return QJsonObject{{"chapter", 1}, {"seed", QString::number(seed)}, {"paper", number}, {"questions", questions}};
}

QJsonObject chapter2Json(const exams::Chapter2Paper &p, int number, quint64 seed)
{
    return QJsonObject{{"chapter", 2},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter2Parts())}};
}

} // namespace paperdump
