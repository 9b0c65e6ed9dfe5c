/*
 * Puts the process back to a known state between window tests, sends key events to widgets and
 * turns rich text into strings that tests can compare. Both document readers walk the blocks and
 * then their fragments, since Qt starts a new fragment where the character format changes, and
 * pictures, script position and font are all part of that format.
 */
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "platform/form.h"
#include "platform/twips.h"

#include "widgets/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace testsupport {

int &programEnds()
{
    // Handed out by reference, so the end handler can increment it and the fixtures can set it to
    // 0.
    static int count = 0;
    return count;
}

void settle()
{
    // Deferred deletions are sent by type because processEvents() holds them back when no event
    // loop is running. The rounds repeat because a destructor or handler may post further events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString readableText(const QTextDocument &document, bool markScripts)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const auto alignment = format.verticalAlignment();
            // Pictures are tested first, as their text is only a placeholder character. The part
            // after the last slash is kept: ":/f/alpha.png" reads "[alpha.png]".
            if (format.isImageFormat())
                out +=
                    QLatin1Char('[') + format.toImageFormat().name().section(QLatin1Char('/'), -1) + QLatin1Char(']');
            else if (markScripts && alignment == QTextCharFormat::AlignSubScript)
                out += QLatin1Char('_') + fragment.text() + QLatin1Char('_');
            else if (markScripts && alignment == QTextCharFormat::AlignSuperScript)
                out += QLatin1Char('^') + fragment.text() + QLatin1Char('^');
            else
                out += fragment.text();
        }
        // The last block gets a line feed too, so an empty document reads "\n".
        out += QLatin1Char('\n');
    }
    return out;
}

QString piecesOutsideTheFormulaFace(const QString &html)
{
    QTextDocument shown;
    shown.setHtml(html);
    QStringList outside;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            const QTextCharFormat format = piece.charFormat();
            const QString text = piece.text();
            // Pictures, line breaks and the punctuation of the sentence around a formula
            // are not the formula's.
            static const QString prose = QStringLiteral("，。、；：") + QChar(QChar::LineSeparator);
            // A piece is passed over only when all its characters are in prose: "，" is skipped,
            // "x，" is checked.
            if (format.isImageFormat()
                || std::all_of(text.begin(), text.end(), [](QChar c) { return prose.contains(c); }))
                continue;
            const QStringList families = format.fontFamilies().toStringList();
            // Only the first family counts, and value(0) yields an empty string when the piece
            // names none.
            const QString family = families.value(0);
            const bool formulaFace = family == widgets::mathFamily() || family == QLatin1String("Latin Modern Math");
            // intProperty() is 0 where no pixel size is set, so text sized in points is reported
            // as 0px.
            if (!formulaFace || format.intProperty(QTextFormat::FontPixelSize) != 18)
                outside << QStringLiteral("\"%1\" in %2 %3px")
                               .arg(text, family)
                               .arg(format.intProperty(QTextFormat::FontPixelSize));
        }
    }
    return outside.join(QStringLiteral("; "));
}

void typeInto(QLineEdit *box, const QString &text) { QTest::keyClicks(box, text); }

void pressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void WindowTest::SetUp()
{
    platform::FormRegistry::unloadAll();
    settle();
    data::resetSharedState();
    programEnds() = 0;
}

void WindowTest::TearDown()
{
    platform::FormRegistry::unloadAll();
    settle();
    // SetUp leaves the screen size alone, so a size set by one test would reach the next without
    // this.
    platform::setScreenSizeTwipsForTest(0, 0);
    data::resetSharedState();
}

} // namespace testsupport
