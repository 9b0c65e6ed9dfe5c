/*
 * Turns a drawn chapter 4 paper into JSON, with questions() and the chapter's part visitor filling
 * the 18 question entries.
 */
#include "paper_json.h"

#include "json_fields.h"

#include "exams/chapter4/chapter4_paper.h"

namespace paperdump {

QJsonObject chapter4Json(const exams::Chapter4Paper &p, int number, quint64 seed)
{
    return QJsonObject{{"chapter", 4},
                       {"seed", QString::number(seed)},
                       {"paper", number},
                       {"questions", questions(p, 18, exams::Chapter4Parts())}};
}

} // namespace paperdump
