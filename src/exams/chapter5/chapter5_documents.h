#pragma once
// The fields of the chapter-5 question documents: the paper's labels by name and the
// forms, vectors and polynomials composed as mathematics in the formula pictures' face.
// The paper window fills its documents with them; the comprehensive paper's chapter-5
// templates fill theirs with the same texts.

#include "exams/chapter5/chapter5_paper.h"

#include <QHash>
#include <QString>

namespace exams {

// The texts of the question documents' fields for the paper (its labels by name, the
// forms and polynomials composed as mathematics).
QHash<QString, QString> chapter5DocumentFields(const Chapter5Paper &paper);

} // namespace exams
