#pragma once
// What the chapter-2 worked answers and the proof work area read and write: the paper
// of the loaded chapter-2 window.

#include "exams/answer_form.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/kinds/number_text.h"

namespace exams {

// The paper shown by the loaded chapter-2 window, or nullptr when that window is not
// loaded. Never loads the window: a freshly loaded paper window holds no questions.
const Chapter2Paper *loadedChapter2Paper();
// Writes the proof work area's answer into the loaded paper's proof box; nothing
// when the paper is closed (loading it would hand the proof to an empty paper).
void writeChapter2ProofAnswer(const QString &text);

// The chapter key (chapter2_windows.h), for the worked answers' constructor.
QString chapter2PaperKey();

// The worked answer of a chapter-2 question of the given kind.
template <class Question> class Chapter2Answer : public ChapterAnswer<Question, Chapter2Paper, &loadedChapter2Paper> {
public:
    Chapter2Answer(int questionNumber, int comprehensiveTemplate, int widthTwips, int heightTwips)
        : ChapterAnswer<Question, Chapter2Paper, &loadedChapter2Paper>(chapter2PaperKey(), questionNumber,
                                                                       comprehensiveTemplate, widthTwips, heightTwips)
    {
    }
};

long long numberOf(const QString &text);          // the leading numeric part, rounded

} // namespace exams
