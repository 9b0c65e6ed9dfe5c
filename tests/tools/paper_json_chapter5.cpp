/*
 * Turns a drawn chapter 5 paper into JSON, with questions() and the chapter's part visitor filling
 * the 18 question entries.
 */
#include "paper_json.h"

#include "json_fields.h"

#include "exams/chapter5/chapter5_paper.h"

namespace paperdump {

QJsonObject chapter5Json(const exams::Chapter5Paper &p, int number, quint64 seed)
{
    return QJsonObject{{"chapter", 5},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter5Parts())}};
}

} // namespace paperdump
