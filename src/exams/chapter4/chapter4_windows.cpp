#include "exams/chapter4/chapter4_windows.h"

#include "exams/chapter4/ch4report.h"
#include "exams/chapter4/form40.h"
#include "platform/form.h"

namespace exams {

QString chapter4PaperKey() { return QStringLiteral("chapter4"); }

// The worked answers and the proof work areas of chapter 4 are not built yet; the
// paper shows no "解　答" and no "证明题操作区" button until they are.
void showChapter4WorkedAnswer(int) {}

void showChapter4Analysis() { platform::show<ch4report>(); }

void showChapter4Proof(int) {}

const Chapter4Paper *loadedChapter4Paper()
{
    const Form40 *window = platform::peek<Form40>();
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
