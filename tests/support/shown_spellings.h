#pragma once
// The ways one answer reaches a box and still shows as that answer: typed, pasted with
// a carriage return or a line feed, between tabs, between full-width blanks an input
// method types, between ordinary blanks. A box is right or wrong by what it shows, so
// each spelling is as right as the answer itself; a box that shows nothing is never
// right.

#include <QString>

#include <vector>

namespace testsupport {

struct Spelling {
    const char *name;
    QString text;
};

// The spellings of `answer` that show exactly `answer`.
inline std::vector<Spelling> shownSpellings(const QString &answer)
{
    const QString wide(QChar(0x3000));
    return {
        {"as typed", answer},
        {"\\r before", QStringLiteral("\r") + answer},
        {"\\n after", answer + QStringLiteral("\n")},
        {"\\r\\n after", answer + QStringLiteral("\r\n")},
        {"\\t around", QStringLiteral("\t") + answer + QStringLiteral("\t")},
        {"U+3000 around", wide + answer + wide},
        {"U+0020 around", QStringLiteral("  ") + answer + QStringLiteral(" ")},
        {"all of them around", QStringLiteral(" \t") + wide + QStringLiteral("\r\n") + answer + QStringLiteral("\r\n")
                                   + wide + QStringLiteral("\t ")},
    };
}

// Boxes that show nothing: empty, or blanks of every kind only.
inline std::vector<Spelling> emptySpellings()
{
    return {
        {"empty", QString()},
        {"U+0020 only", QStringLiteral("  ")},
        {"U+3000 only", QString(QChar(0x3000))},
        {"\\r\\n only", QStringLiteral("\r\n")},
        {"\\t only", QStringLiteral("\t")},
        {"blanks of every kind", QStringLiteral(" \t\r\n") + QChar(0x3000)},
    };
}

} // namespace testsupport
