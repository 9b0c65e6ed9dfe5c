/*
 * Writes a comprehensive paper as JSON by copying the slots and area maxima from its composition,
 * then visiting the templates, each collected on its own and tagged from the composition and the
 * template table.
 */
#include "paper_json.h"

#include "json_fields.h"

#include "exams/comprehensive/comprehensive_paper.h"

namespace paperdump {

QJsonObject comprehensiveJson(const exams::ComprehensivePaper &p, int number, quint64 seed)
{
    const exams::ComprehensiveComposition &c = p.composition;
    QJsonArray drawnTemplates, maxima, templates;
    // Slots and areas count from 1, so element 0 of the JSON array is slot 1.
    for (int slot = 1; slot <= exams::kSlotCount; ++slot)
        drawnTemplates.append(c.DrawnTemplates(slot));
    for (int area = 1; area <= exams::kAreaCount; ++area)
        maxima.append(c.AreaMaxima(area));
    // A fresh JsonFields per template keeps fields with the same label name in different templates
    // from overwriting each other.
    exams::comprehensive::forEachTemplate(p.templates, [&](int k, const auto &kind) {
        JsonFields fields;
        kind.fields(fields);
        QJsonObject entry = fields.question(c.questionNumber(k));
        entry.insert(QStringLiteral("template"), k);
        entry.insert(QStringLiteral("area"), exams::kComprehensiveTemplates[k].area);
        entry.insert(QStringLiteral("points"), exams::kComprehensiveTemplates[k].points);
        entry.insert(QStringLiteral("onPaper"), c.TemplateOnPaper(k));
        templates.append(entry);
    });
    return QJsonObject{{"comprehensive", true}, {"seed", QString::number(seed)},
                       {"paper", number},       {"DrawnTemplates", drawnTemplates},
                       {"AreaMaxima", maxima},  {"templates", templates}};
}

} // namespace paperdump
