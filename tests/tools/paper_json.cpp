#include "paper_json.h"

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

} // namespace

QJsonObject chapter2Json(const exams::Chapter2Paper &p, int number, quint64 seed)
{
    QJsonArray questions;
    questions.append(question(1, {{"LabT2102", p.LabT2102}, {"LabT2105", p.LabT2105}, {"LabT2107", p.LabT2107}},
                              {{"LabT1Jd", p.LabT1Jd}}));
    questions.append(question(
        2, {{"LabT2202", p.LabT2202}, {"LabT2203", p.LabT2203}, {"LabT2204", p.LabT2204}, {"LabT2205", p.LabT2205}},
        {{"LabT2Jd", p.LabT2Jd}}));
    questions.append(question(3,
                              {{"LabT2303", p.LabT2303},
                               {"LabT2305", p.LabT2305},
                               {"LabT2306", p.LabT2306},
                               {"LabT2307", p.LabT2307},
                               {"LabT2308", p.LabT2308}},
                              {{"LabT3Jd", p.LabT3Jd}}));
    questions.append(
        question(4, {{"LabT2402", p.LabT2402}, {"LabT2405", p.LabT2405}}, {{"LabT4Jd", p.LabT4Jd}}));
    questions.append(question(5, {{"LabT2502", p.LabT2502}}, {{"LabT5Jd", p.LabT5Jd}}));
    questions.append(question(6, {{"LabT2602", array(p.LabT2602)}}, {{"LabT6Jd", array(p.LabT6Jd)}}));
    questions.append(question(
        7, {{"LabT2702", p.LabT2702}, {"LabT2704", p.LabT2704}, {"LabT2706", p.LabT2706}, {"LabT2708", p.LabT2708}},
        {{"LabT7Jd", p.LabT7Jd}}));
    questions.append(question(8, {{"LabT2802", array(p.LabT2802)}, {"LabT2812", p.LabT2812}},
                              {{"LabT8Jd", array(p.LabT8Jd)}}));
    questions.append(question(9, {{"LabT2902", array(p.LabT2902)}}, {{"LabT9Jd", array(p.LabT9Jd)}}));
    questions.append(question(10, {{"LabT21002", p.LabT21002}, {"LabT21003", p.LabT21003}},
                              {{"LabT10Jd", array(p.LabT10Jd)}}));
    questions.append(question(
        11, {{"LabT21102", array(p.LabT21102)}, {"LabT21129", p.LabT21129}, {"LabT21131", p.LabT21131}},
        {{"LabT11Jd", array(p.LabT11Jd)}}));
    questions.append(question(12, {{"LabT21202", array(p.LabT21202)}}, {{"LabT12Jd", array(p.LabT12Jd)}}));
    questions.append(question(13, {{"LabT21205", array(p.LabT21205)}}, {{"LabT13Jd", array(p.LabT13Jd)}}));
    questions.append(question(14, {{"LabT21403", p.LabT21403}, {"LabT21405", p.LabT21405}},
                              {{"LabT21408", p.LabT21408}}));
    questions.append(question(15, {{"LabT21502", array(p.LabT21502)}, {"LabT21504", p.LabT21504}},
                              {{"LabT15Jd", p.LabT15Jd}}));
    // Question 16 draws nothing; its figure is the student's own.
    questions.append(question(16, {}, {}));
    questions.append(question(17, {{"LabCh2T17", array(p.LabCh2T17)}}, {}));
    questions.append(question(
        18, {{"LabCh2T18", array(p.LabCh2T18)}},
        {{"ProofStatementOrder", array(p.ProofStatementOrder)},
         {"ch2T18JD", p.ch2T18JD},
         {"line", exams::kinds::imageLineText(p)}}));
    return QJsonObject{{"chapter", 2}, {"seed", QString::number(seed)}, {"paper", number}, {"questions", questions}};
}

} // namespace paperdump
