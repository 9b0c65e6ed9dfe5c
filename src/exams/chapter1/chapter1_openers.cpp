/*
 * Maps a question number of the chapter-1 paper to the window that explains it, and opens the
 * score analysis. The caller passes the paper and the number; a table of small functions fixes the
 * window class for each question and hands it that question's data, with an AnswerOpener made from
 * the paper key and the number.
 */
#include "exams/chapter1/chapter1_openers.h"

#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter1/chapter1_report.h"
#include "platform/form.h"

#include <iterator>

namespace exams {

QString chapter1PaperKey() { return QStringLiteral("chapter1"); }

void showChapter1WorkedAnswer(const Chapter1Paper &paper, int q)
{
    using Opener = void (*)(const Chapter1Paper &, const AnswerOpener &);
    // The position in the table is the question number minus one. Class numbers do not follow it:
    // question 11 opens Form10 and question 13 opens Form12. Each class must stand beside the
    // field whose kind its fill() takes.
    static constexpr Opener openers[] = {
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form1>(p.q1, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form2>(p.q2, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form3>(p.q3, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form4>(p.q4, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form5>(p.q5, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form6>(p.q6, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form7>(p.q7, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form8>(p.q8, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form9>(p.q9, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Frm1T10>(p.q10, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form10>(p.q11, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form11>(p.q12, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Form12>(p.q13, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Frm1T14>(p.q14, o); },
        [](const Chapter1Paper &p, const AnswerOpener &o) { openWorkedAnswer<Frm1T15>(p.q15, o); },
    };
    // Numbers outside 1 to 15 open nothing, and the upper bound grows with the table.
    if (q >= 1 && q <= static_cast<int>(std::size(openers)))
        openers[q - 1](paper, AnswerOpener::chapter(chapter1PaperKey(), q));
}

void showChapter1Analysis() { platform::show<Form13>(); }

} // namespace exams
