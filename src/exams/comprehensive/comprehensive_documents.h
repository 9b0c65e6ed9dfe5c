#pragma once
// The question documents of the comprehensive paper: one content document per
// template (content/exams/comprehensive/frmzonghe/tNN.html) in the {{…}} field
// language of QuestionDocument, and the texts that fill it.
//
// A document names the template's data labels (LabzhT…, labzhT2, LabT3202(0)), the
// question's number on the paper ({{number|html}}, "7."), the letters set as
// mathematics ({{A}}, {{x}}, …) and, for the few questions whose statement is set
// from several labels at once, texts composed here from the template's labels (the
// column operation of template 22, the equations of templates 37 and 39, the forms and
// eigenvalue lists of the chapter-5 templates). Keys are never shown.

#include <QHash>
#include <QString>

namespace exams {

struct ComprehensivePaper;

// The resource path of template k's question document.
QString comprehensiveQuestionPath(int k);

// Everything template k's document may name, filled from this paper: the template's
// data labels by name ("LabzhT21(3)"), "number", the letters and the composed texts.
QHash<QString, QString> comprehensiveQuestionFields(const ComprehensivePaper &paper, int k);

} // namespace exams
