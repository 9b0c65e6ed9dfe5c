/*
 * Turns a drawn chapter 3 paper into JSON, with questions() and the chapter's part visitor filling
 * the 18 question entries.
 */
#include "paper_json.h"

#include "json_fields.h"

#include "exams/chapter3/chapter3_paper.h"

namespace paperdump {

QJsonObject chapter3Json(const exams::Chapter3Paper &p, int number, quint64 seed)
{
    return QJsonObject{{"chapter", 3},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter3Parts())}};
}

} // namespace paperdump
