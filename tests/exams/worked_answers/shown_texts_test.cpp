// Every worked answer of chapters 1 to 4 shows, for 200 drawn papers, the texts it
// has always shown: the caption, every visible label and every document, with the
// formula pictures by name. The record (shown_texts.txt beside this file) holds per
// window a digest of the 200 papers' texts and the whole text of the first paper.
// Setting KESTRUM_WRITE_SHOWN_TEXTS writes the record instead of comparing.
// In the sanitized run, the test opens and closes every window on a few papers and
// compares the first paper's texts only: what the instruments look for is in opening,
// filling and closing the windows, and the 200 papers' digest is checked by the
// normal build.

#include "support/built_programs.h"
#include "support/paper_fixture.h"
#include "support/window_helpers.h"

#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "platform/random.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace exams;

namespace {

// Under the sanitizers each window is opened and closed for a few papers, and the first
// paper's texts are compared; the normal run fills them for 200 papers and compares the
// digests of all.
const int Papers = testsupport::sanitizedRun() ? 3 : 200;
const bool CompareDigests = !testsupport::sanitizedRun();

QString recordPath() { return QStringLiteral(KESTRUM_SOURCE_DIR "/tests/exams/worked_answers/shown_texts.txt"); }

// A document's text as read, each formula picture as [name].
QString readable(const QTextDocument &document) { return testsupport::readableText(document); }

QString readableLabel(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return readable(document).trimmed();
}

// What a window shows: its caption, then its visible labels and documents in the
// order they were made.
QString shownText(const QWidget *window)
{
    QStringList parts{window->windowTitle()};
    for (const QObject *child : window->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isHidden())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            parts << readableLabel(label);
        else if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
            parts << readable(*edit->document());
    }
    return parts.join(QLatin1Char('|'));
}

QWidget *answerWindow(int q)
{
    const QString title = QStringLiteral("第%1题解答").arg(q);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("exams::AnswerForm") && widget->isVisible() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

struct Record {
    QByteArray digest;
    QString first;
};

using Records = QMap<QString, Record>; // by "chapter/question"

Records readRecords()
{
    Records records;
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly))
        return records;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        records[key].digest = line.section(QLatin1Char(' '), 1, 1).toLatin1();
        records[key].first = QString::fromUtf8(QByteArray::fromBase64(line.section(QLatin1Char(' '), 2, 2).toLatin1()));
    }
    return records;
}

void writeRecords(const QString &chapter, const Records &fresh)
{
    Records records = readRecords();
    for (auto it = records.begin(); it != records.end();)
        it = it.key().startsWith(chapter + QLatin1Char('/')) ? records.erase(it) : std::next(it);
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        records[it.key()] = it.value();
    QFile file(recordPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&file);
    for (auto it = records.begin(); it != records.end(); ++it)
        out << it.key() << ' ' << it.value().digest << ' ' << it.value().first.toUtf8().toBase64() << '\n';
}

template <class Window> class ShownTexts : public testsupport::PaperFixture<Window> {
protected:
    void check(const QString &chapter, unsigned seed)
    {
        if (this->GetParam() != testsupport::Backend::Sqlite)
            GTEST_SKIP() << "the windows read no catalog";
        std::mt19937_64 engine(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::vector<std::unique_ptr<QCryptographicHash>> digests;
        for (int q = 0; q < 15; ++q)
            digests.push_back(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256));
        Records fresh;
        for (int n = 0; n < Papers; ++n) {
            platform::RandomScript script;
            for (int k = 0; k < 20000; ++k)
                script.push(uniform(engine));
            this->form->drawPaper();
            testsupport::settle();
            for (int q = 1; q <= 15; ++q) {
                QPushButton *button = this->form->answerButtons(q);
                button->setEnabled(true);
                button->click();
                testsupport::settle();
                QWidget *window = answerWindow(q);
                ASSERT_NE(window, nullptr) << chapter.toStdString() << " question " << q;
                const QString text = shownText(window);
                digests[q - 1]->addData(text.toUtf8());
                digests[q - 1]->addData("\n");
                if (n == 0)
                    fresh[chapter + QLatin1Char('/') + QString::number(q)].first = text;
                window->close();
                testsupport::settle();
            }
        }
        for (int q = 1; q <= 15; ++q)
            fresh[chapter + QLatin1Char('/') + QString::number(q)].digest = digests[q - 1]->result().toHex();
        if (qEnvironmentVariableIsSet("KESTRUM_WRITE_SHOWN_TEXTS")) {
            ASSERT_TRUE(CompareDigests) << "the record is written from the normal build's 200 papers";
            writeRecords(chapter, fresh);
            return;
        }
        const Records records = readRecords();
        for (auto it = fresh.begin(); it != fresh.end(); ++it) {
            ASSERT_TRUE(records.contains(it.key())) << it.key().toStdString();
            const Record &was = records[it.key()];
            EXPECT_EQ(it.value().first.toStdString(), was.first.toStdString()) << it.key().toStdString();
            if (CompareDigests) {
                EXPECT_EQ(it.value().digest, was.digest) << it.key().toStdString();
            }
        }
    }
};

using Chapter1ShownTexts = ShownTexts<Form0>;
using Chapter2ShownTexts = ShownTexts<Form20>;
using Chapter3ShownTexts = ShownTexts<Form30>;
using Chapter4ShownTexts = ShownTexts<Form40>;

TEST_P(Chapter1ShownTexts, EveryWorkedAnswerShowsWhatItShowedBefore) { check(QStringLiteral("1"), 101); }
TEST_P(Chapter2ShownTexts, EveryWorkedAnswerShowsWhatItShowedBefore) { check(QStringLiteral("2"), 202); }
TEST_P(Chapter3ShownTexts, EveryWorkedAnswerShowsWhatItShowedBefore) { check(QStringLiteral("3"), 303); }
TEST_P(Chapter4ShownTexts, EveryWorkedAnswerShowsWhatItShowedBefore) { check(QStringLiteral("4"), 404); }

KESTRUM_CATALOG_TESTS(Chapter1ShownTexts);
KESTRUM_CATALOG_TESTS(Chapter2ShownTexts);
KESTRUM_CATALOG_TESTS(Chapter3ShownTexts);
KESTRUM_CATALOG_TESTS(Chapter4ShownTexts);

} // namespace
