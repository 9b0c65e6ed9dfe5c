#include "paper_json.h"

#include "exams/chapter3/chapter3_paper.h"

#include <QJsonArray>

namespace paperdump {

namespace {

template <class T, int Lo, int Hi> QJsonArray array(const platform::FixedArray<T, Lo, Hi> &values, int from = Lo,
                                                    int to = Hi)
{
    QJsonArray out;
    for (int i = from; i <= to; ++i)
        out.append(values(i));
    return out;
}

QJsonObject question(int number, const QJsonObject &data, const QJsonObject &keys)
{
    return QJsonObject{{"number", number}, {"data", data}, {"keys", keys}};
}

} // namespace

QJsonObject chapter3Json(const exams::Chapter3Paper &p, int number, quint64 seed)
{
    QJsonArray q;
    q.append(question(1, {{"LabT3102", p.LabT3102}}, {{"LabT1Jd", p.LabT1Jd}}));
    q.append(question(2, {{"LabT3202", p.LabT3202}, {"LabT3204", p.LabT3204}, {"LabT3206", p.LabT3206}},
                      {{"LabT2Jd", array(p.LabT2Jd)}}));
    q.append(question(3, {{"LabT3302", p.LabT3302}}, {{"LabT3Jd", p.LabT3Jd}}));
    q.append(question(4, {{"LabT3402", p.LabT3402}, {"LabT3405", p.LabT3405}, {"LabT3407", p.LabT3407}},
                      {{"LabT4Jd", p.LabT4Jd}}));
    q.append(question(5, {{"LabT3502", p.LabT3502}, {"LabT3505", p.LabT3505}}, {{"LabT5Jd", p.LabT5Jd}}));
    q.append(question(6,
                      {{"LabT3611", p.LabT3611},
                       {"LabT3602", p.LabT3602},
                       {"LabT3604", p.LabT3604},
                       {"LabT3606", p.LabT3606},
                       {"LabT3609", p.LabT3609}},
                      {{"LabT6Jd", array(p.LabT6Jd)}}));
    q.append(question(7, {{"LabT3703", p.LabT3703}, {"LabT3704", p.LabT3704}},
                      {{"LabT7Jd", p.LabT7Jd}, {"accepted", QJsonArray::fromStringList(p.acceptedForms)}}));
    q.append(question(8, {{"LabT2802", array(p.LabT2802)}, {"LabT2812", p.LabT2812}}, {{"LabT8Jd", array(p.LabT8Jd)}}));
    q.append(question(9, {{"LabT3902", p.LabT3902}, {"LabT3904", p.LabT3904}, {"LabT3906", p.LabT3906}},
                      {{"LabT9Jd", array(p.LabT9Jd)}}));
    q.append(question(10, {{"LabT31002", p.LabT31002}, {"LabT31004", p.LabT31004}}, {{"LabT10Jd", array(p.LabT10Jd)}}));
    q.append(question(11, {{"LabT21102", array(p.LabT21102)}}, {{"LabT11Jd", array(p.LabT11Jd)}}));
    q.append(question(12, {{"LabT21202", array(p.LabT21202)}}, {{"LabTJd", array(p.LabTJd)}}));
    q.append(question(13, {{"LabT21205", array(p.LabT21205)}}, {{"LabT13Jd", array(p.LabT13Jd)}}));
    q.append(question(14, {{"LabT1401", array(p.LabT1401)}}, {{"LabT14Jd", array(p.LabT14Jd)}}));
    q.append(question(15, {{"equations", array(p.LabT21501, 1, 3)}, {"LabT21501", array(p.LabT21501, 16, 30)}},
                      {{"LabT15Jd", array(p.LabT15Jd)}}));
    const exams::kinds::PlanesRanks ranks = exams::kinds::planesRanks(p.picture);
    q.append(question(16, {{"PictureJHT", p.picture}}, {{"R(A)", ranks.coefficient}, {"R(B)", ranks.augmented}}));
    // The images of (1, 0) and (0, 1) are the columns of the matrix.
    const QJsonArray e1{p.entries(0), p.entries(2)}, e2{p.entries(1), p.entries(3)};
    q.append(question(17, {{"matrix", p.matrix}, {"image(1,0)", e1}, {"image(0,1)", e2}},
                      {{"Ch3Q17Matrix", QJsonArray{p.entries(0), p.entries(1), p.entries(2), p.entries(3)}}}));
    QJsonObject proofData{{"variant", p.variant}};
    QJsonObject proofKeys{{"ProofStatementOrder",
                           array(p.ProofStatementOrder, 1, exams::kinds::proofStatementCount(p.variant))}};
    if (p.variant == 1)
        proofKeys.insert("ch3T18_1JD", p.ch3T18_1JD);
    else if (p.variant == 2)
        proofKeys.insert("ch3T18_2JD", p.ch3T18_2JD);
    else {
        proofData.insert("Labch3T18_3", array(p.Labch3T18_3));
        proofKeys.insert("ch3T18_3JD", p.ch3T18_3JD);
    }
    q.append(question(18, proofData, proofKeys));
    return QJsonObject{{"chapter", 3}, {"seed", QString::number(seed)}, {"paper", number}, {"questions", q}};
}

} // namespace paperdump
