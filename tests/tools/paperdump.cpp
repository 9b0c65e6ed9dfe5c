// paperdump: draws papers (or experiment pages) from a fixed seed through the paper
// and experiment models and prints each one's visible data and keys, one JSON object
// per line.
//
//   paperdump [--chapter 1|2|3|4|5] [--count N] [--seed S]
//   paperdump --experiment 1..10 [--count N] [--seed S]
//   paperdump --comprehensive [--count N] [--seed S]
//
// The papers of one run come one after another from the one random generator,
// seeded once with S, so the same arguments always print the same lines.

#include "experiment_json.h"
#include "paper_json.h"

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter3/chapter3_paper.h"
#include "exams/chapter4/chapter4_paper.h"
#include "exams/chapter5/chapter5_paper.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "platform/random.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: paperdump [--chapter 1|2|3|4|5 | --experiment 1..10 | --comprehensive] [--count N] "
                         "[--seed S]\n");
    return 2;
}

bool readNumber(const char *text, unsigned long long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

} // namespace

int main(int argc, char **argv)
{
    unsigned long long chapter = 2, count = 1000, seed = 1, experiment = 0;
    bool pages = false;         // experiment pages instead of papers
    bool comprehensive = false; // comprehensive papers instead of a chapter's
    for (int i = 1; i < argc; ++i) {
        const char *name = argv[i];
        if (std::strcmp(name, "--comprehensive") == 0) {
            comprehensive = true;
            continue;
        }
        pages = pages || std::strcmp(name, "--experiment") == 0;
        if (i + 1 >= argc)
            return usage();
        unsigned long long *target = std::strcmp(name, "--chapter") == 0      ? &chapter
                                     : std::strcmp(name, "--count") == 0      ? &count
                                     : std::strcmp(name, "--seed") == 0       ? &seed
                                     : std::strcmp(name, "--experiment") == 0 ? &experiment
                                                                              : nullptr;
        if (!target || !readNumber(argv[++i], *target))
            return usage();
    }
    if (pages && !paperdump::hasExperiment(static_cast<int>(std::min(experiment, 99ULL)))) {
        std::fprintf(stderr, "paperdump: experiment %llu has no page model yet\n", experiment);
        return 2;
    }
    if (chapter < 1 || chapter > 5) {
        std::fprintf(stderr, "paperdump: chapter %llu has no paper model yet\n", chapter);
        return 2;
    }

    platform::seedRandom(seed);
    for (unsigned long long n = 1; n <= count; ++n) {
        QJsonObject json;
        if (comprehensive) {
            json = paperdump::comprehensiveJson(exams::drawComprehensivePaper(), static_cast<int>(n), seed);
        } else if (pages) {
            json = paperdump::experimentJson(static_cast<int>(experiment), static_cast<int>(n), seed);
        } else if (chapter == 1) {
            exams::Chapter1Paper paper;
            exams::generateChapter1Questions(paper);
            json = paperdump::chapter1Json(paper, static_cast<int>(n), seed);
        } else if (chapter == 2) {
            exams::Chapter2Paper paper;
            exams::generateChapter2Questions(paper);
            json = paperdump::chapter2Json(paper, static_cast<int>(n), seed);
        } else if (chapter == 5) {
            exams::Chapter5Paper paper;
            exams::generateChapter5Questions(paper);
            json = paperdump::chapter5Json(paper, static_cast<int>(n), seed);
        } else if (chapter == 4) {
            exams::Chapter4Paper paper;
            exams::generateChapter4Questions(paper);
            json = paperdump::chapter4Json(paper, static_cast<int>(n), seed);
        } else {
            exams::Chapter3Paper paper;
            exams::generateChapter3Questions(paper);
            json = paperdump::chapter3Json(paper, static_cast<int>(n), seed);
        }
        const QByteArray line = QJsonDocument(json).toJson(QJsonDocument::Compact);
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
