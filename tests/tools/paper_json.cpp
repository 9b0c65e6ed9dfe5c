/*
 * Turns drawn chapter 1 and chapter 2 papers into JSON by passing the chapter's part visitor to
 * the shared questions() template, which gathers the data and keys per question.
 */
#include "paper_json.h"

#include "json_fields.h"

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter2/chapter2_paper.h"

#include <QJsonArray>

namespace paperdump {

QJsonObject chapter1Json(const exams::Chapter1Paper &p, int number, quint64 seed)
{
    // Giving 18 creates the entries for questions 1 to 18 up front, so element n - 1 stays
    // question n.
    return QJsonObject{{"chapter", 1},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter1Parts())}};
}

QJsonObject chapter2Json(const exams::Chapter2Paper &p, int number, quint64 seed)
{
    return QJsonObject{{"chapter", 2},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter2Parts())}};
}

} // namespace paperdump
