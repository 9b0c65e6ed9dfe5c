#pragma once
// The worked answer of the comprehensive paper's own statement bank on elementary
// transformations (template 5): the rules, the drawn statement, why it holds or fails,
// and the verdict. The bank has no chapter question, so its answer is not a chapter's
// window; it is opened like them, with the paper's question and caption.

#include "exams/answer_form.h"
#include "exams/comprehensive/comprehensive_templates.h"

#include <QHash>
#include <QString>

namespace exams {

// Why statement k (1 .. 15) of the bank is true or false, as rich text.
QString elementaryBankReason(int k);
// The fields of the worked document: statement, reason, verdict and the letters.
QHash<QString, QString> elementaryBankWorkedFields(const comprehensive::ElementaryBankQuestion &question);

class ElementaryBankAnswer : public WorkedAnswer<comprehensive::ElementaryBankQuestion> {
public:
    ElementaryBankAnswer();
    void fill(const comprehensive::ElementaryBankQuestion &question) override;
};

} // namespace exams
