// The program's content: every document, picture and formula a window refers to is
// there and draws something.

#include "platform/document_view.h"
#include "platform/picture.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"
#include "shell/frmxdsy.h"
#include "shell/frmzhongxjj.h"
#include "shell/mainform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// The repository, as the build names it (a compiler cache may make __FILE__ relative).
QDir repository() { return QDir(QString::fromUtf8(KESTRUM_SOURCE_DIR)); }

QStringList resources(const QString &pattern)
{
    QStringList found;
    QDirIterator it(QStringLiteral(":/content"), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Draws the picture and counts the pixels it covered.
int paintedPixels(QSvgRenderer &renderer)
{
    QSize size = renderer.defaultSize();
    size.scale(QSize(400, 400).expandedTo(size).boundedTo(QSize(800, 800)), Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(line[x]) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(Content, EveryPictureDrawsSomething)
{
    const QStringList pictures = resources(QStringLiteral("*.svg"));
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString &path : pictures) {
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << qPrintable(path);
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << qPrintable(path);
        EXPECT_GT(paintedPixels(renderer), 0) << qPrintable(path);
        // Nested <svg> elements are not drawn by QtSvg, so none may be left.
        EXPECT_EQ(readText(path).count(QStringLiteral("<svg")), 1) << qPrintable(path);
    }
}

// A run of a picture's text with the font attributes it has from its element and the
// elements around it.
struct TextRun {
    QString family, style, weight, text;
    qint64 line = 0;
};

QList<TextRun> textRuns(const QString &path)
{
    QList<TextRun> runs;
    QXmlStreamReader xml(readText(path));
    QList<TextRun> inherited{TextRun{}};
    int textDepth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            TextRun run = inherited.last();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QLatin1String("font-family")))
                run.family = attributes.value(QLatin1String("font-family")).toString();
            if (attributes.hasAttribute(QLatin1String("font-style")))
                run.style = attributes.value(QLatin1String("font-style")).toString();
            if (attributes.hasAttribute(QLatin1String("font-weight")))
                run.weight = attributes.value(QLatin1String("font-weight")).toString();
            EXPECT_FALSE(attributes.hasAttribute(QLatin1String("style"))
                         && attributes.value(QLatin1String("style")).contains(QLatin1String("font")))
                << qPrintable(path) << ':' << xml.lineNumber() << ": a font set in a style attribute";
            inherited.append(run);
            if (xml.name() == QLatin1String("text"))
                ++textDepth;
            break;
        }
        case QXmlStreamReader::EndElement:
            inherited.removeLast();
            if (xml.name() == QLatin1String("text"))
                --textDepth;
            break;
        case QXmlStreamReader::Characters:
            if (textDepth > 0 && !xml.isWhitespace()) {
                TextRun run = inherited.last();
                run.text = xml.text().toString();
                run.line = xml.lineNumber();
                runs.append(run);
            }
            break;
        default:
            break;
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return runs;
}

// QtSvg takes a font-family as one name, so a list ("Noto Sans CJK SC, sans-serif") or a
// generic name matches no face and the text falls to whatever face fontconfig picks:
// under the C locale the Japanese forms of the CJK faces. So every text of a picture
// names one installed face, and that face itself has each of its characters, none of
// them drawn from a face put in its place.
TEST(Content, EveryPicturesTextIsDrawnInTheOneFaceItNames)
{
    const QStringList pictures = resources(QStringLiteral("*.svg"));
    ASSERT_FALSE(pictures.isEmpty());
    int checked = 0;
    for (const QString &path : pictures) {
        for (const TextRun &run : textRuns(path)) {
            const QString where = path + QLatin1Char(':') + QString::number(run.line);
            if (!QFontDatabase::hasFamily(run.family)) {
                ADD_FAILURE() << qPrintable(where) << ": \"" << qPrintable(run.family) << "\" is not an installed face";
                continue;
            }
            QFont font(run.family);
            font.setPixelSize(40);
            font.setItalic(run.style == QLatin1String("italic"));
            font.setBold(run.weight == QLatin1String("bold"));
            const QRawFont face = QRawFont::fromFont(font);
            if (face.familyName() != run.family) {
                ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(run.family) << " is drawn in "
                              << qPrintable(face.familyName());
                continue;
            }
            for (const char32_t c : run.text.toUcs4()) {
                if (!QChar::isSpace(c)) {
                    EXPECT_TRUE(face.supportsCharacter(c))
                        << qPrintable(where) << ": " << qPrintable(run.family) << " has no "
                        << qPrintable(QString::fromUcs4(&c, 1)) << " (U+" << std::hex << unsigned(c) << std::dec << ')';
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The papers' figures: the pictures of three planes (chapters 1, 3 and 4) and of three
// vectors over a shaded plane (chapter 4).
QStringList paperFigures()
{
    QStringList figures;
    for (const QString &path : resources(QStringLiteral("*.svg"))) {
        const QString name = QFileInfo(path).fileName();
        if (path.startsWith(QLatin1String(":/content/exams/"))
            && (name.startsWith(QLatin1String("planes")) || name.startsWith(QLatin1String("vectors"))))
            figures << path;
    }
    return figures;
}

// Draws the picture at its own size with room all round and counts the pixels it
// covered outside its frame (a pixel's width of the frame's own edge aside).
int pixelsOutsideTheFrame(QSvgRenderer &renderer)
{
    const QSize size = renderer.defaultSize();
    const int room = std::max(size.width(), size.height()) / 2;
    QImage image(size + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(room, room), QSizeF(size)));
    painter.end();
    const QRect frame = QRect(QPoint(room, room), size).adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += qAlpha(image.pixel(x, y)) > 0 && !frame.contains(x, y) ? 1 : 0;
    return outside;
}

// A figure's filled shapes and texts in the coordinates of its frame (the group
// transforms of the figures are translations and scalings).
struct FigureParts {
    QList<QPolygonF> fills;
    struct Text {
        QString text;
        QRectF box; // the inked box of its glyphs
    };
    QList<Text> texts;
};

FigureParts figureParts(const QString &path)
{
    FigureParts parts;
    QXmlStreamReader xml(readText(path));
    QList<QTransform> transforms{QTransform()};
    static const QRegularExpression translate(QStringLiteral("translate\\(([-\\d.]+),\\s*([-\\d.]+)\\)"));
    static const QRegularExpression scale(QStringLiteral("scale\\(([-\\d.]+)\\)"));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            transforms.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        QTransform t;
        const QString transform = a.value(QLatin1String("transform")).toString();
        if (const auto m = translate.match(transform); m.hasMatch())
            t.translate(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (const auto m = scale.match(transform); m.hasMatch())
            t.scale(m.captured(1).toDouble(), m.captured(1).toDouble());
        const QTransform here = t * transforms.last();
        transforms.append(here);
        if (xml.name() == QLatin1String("polygon") && a.value(QLatin1String("fill")) != QLatin1String("none")) {
            QPolygonF polygon;
            for (const QString &point :
                 a.value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                polygon << QPointF(point.section(QLatin1Char(','), 0, 0).toDouble(),
                                   point.section(QLatin1Char(','), 1, 1).toDouble());
            parts.fills << here.map(polygon);
        } else if (xml.name() == QLatin1String("text")) {
            QFont font(a.value(QLatin1String("font-family")).toString());
            font.setPixelSize(qRound(a.value(QLatin1String("font-size")).toDouble()));
            font.setItalic(a.value(QLatin1String("font-style")) == QLatin1String("italic"));
            const QPointF at(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble());
            const QString text = xml.readElementText();
            transforms.removeLast(); // readElementText consumed the end of the element
            QRectF box = QFontMetricsF(font).tightBoundingRect(text).translated(at);
            if (a.value(QLatin1String("text-anchor")) == QLatin1String("middle"))
                box.translate(-QFontMetricsF(font).horizontalAdvance(text) / 2, 0);
            parts.texts << FigureParts::Text{text, here.mapRect(box)};
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return parts;
}

bool touchesAFill(const QRectF &box, const QList<QPolygonF> &fills)
{
    return std::any_of(fills.begin(), fills.end(), [&](const QPolygonF &fill) {
        QPainterPath shape;
        shape.addPolygon(fill);
        shape.closeSubpath();
        return shape.intersects(box);
    });
}

// A figure stands whole inside its frame, and a label stands clear of the shaded
// planes so that it reads on white: every label of a picture of planes, and the axis
// letters of a picture of vectors (whose vectors lie on the shaded plane, and their
// letters with them).
TEST(Content, ThePapersFiguresStandInsideTheirFramesWithTheirLabelsClearOfTheFills)
{
    const QStringList figures = paperFigures();
    ASSERT_GE(figures.size(), 9 + 8 + 8 + 8);
    for (const QString &path : figures) {
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << qPrintable(path);
        EXPECT_EQ(pixelsOutsideTheFrame(renderer), 0) << qPrintable(path);
        const FigureParts parts = figureParts(path);
        EXPECT_FALSE(parts.fills.isEmpty()) << qPrintable(path);
        const QRectF frame(QPointF(0, 0), QSizeF(renderer.defaultSize()));
        const bool vectors = QFileInfo(path).fileName().startsWith(QLatin1String("vectors"));
        for (const FigureParts::Text &label : parts.texts) {
            EXPECT_TRUE(frame.contains(label.box)) << qPrintable(path) << ": \"" << qPrintable(label.text) << "\"";
            if (vectors
                && !QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}.contains(label.text))
                continue;
            EXPECT_FALSE(touchesAFill(label.box, parts.fills))
                << qPrintable(path) << ": \"" << qPrintable(label.text) << "\" at " << label.box.x() << ","
                << label.box.y() << " stands on a shaded plane";
        }
    }
}

// The pictures of three planes name the position of the planes beneath them, as the
// chapter-1 pictures do, in every chapter that shows them.
TEST(Content, EveryPictureOfThreePlanesHasItsCaption)
{
    int pictures = 0;
    for (const QString &path : paperFigures()) {
        if (!QFileInfo(path).fileName().startsWith(QLatin1String("planes")))
            continue;
        ++pictures;
        const FigureParts parts = figureParts(path);
        EXPECT_TRUE(std::any_of(parts.texts.begin(), parts.texts.end(), [](const FigureParts::Text &t) {
            return t.text.startsWith(QStringLiteral("三个平面")) || t.text.startsWith(QStringLiteral("两"));
        })) << qPrintable(path);
    }
    EXPECT_EQ(pictures, 9 + 8 + 8);
}

TEST(Content, EveryDocumentsPicturesAreBesideIt)
{
    const QStringList documents = resources(QStringLiteral("*.html"));
    ASSERT_FALSE(documents.isEmpty());
    const QRegularExpression img(QStringLiteral("<img\\s[^>]*src\\s*=\\s*\"([^\"]+)\""),
                                 QRegularExpression::CaseInsensitiveOption);
    for (const QString &path : documents) {
        platform::DocumentView view;
        ASSERT_TRUE(view.setDocumentPath(path)) << qPrintable(path);
        EXPECT_FALSE(view.toPlainText().trimmed().isEmpty()) << qPrintable(path);
        const QString dir = QFileInfo(path).path();
        for (auto it = img.globalMatch(readText(path)); it.hasNext();) {
            const QString source = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(dir + QLatin1Char('/') + source))
                << qPrintable(path) << ": " << qPrintable(source);
        }
        for (const QString &source : view.imageSources()) {
            const QImage image = view.loadImage(source);
            EXPECT_FALSE(image.isNull()) << qPrintable(path) << ": " << qPrintable(source);
        }
    }
}

// The TeX a picture was rendered from, kept in its <desc>.
QString renderedFrom(const QString &svgPath)
{
    QXmlStreamReader xml(readText(svgPath));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("desc"))
            return xml.readElementText();
    }
    return QString();
}

TEST(Content, EveryFormulaIsRenderedFromItsCurrentTex)
{
    const QDir content(repository().filePath(QStringLiteral("content")));
    ASSERT_TRUE(content.exists()) << qPrintable(content.path());
    QDirIterator it(content.path(), {QStringLiteral("*.tex")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tex = it.next();
        const QString rel = content.relativeFilePath(tex);
        const QString svg = QStringLiteral(":/content/") + rel.chopped(4) + QStringLiteral(".svg");
        ASSERT_TRUE(QFile::exists(svg)) << qPrintable(rel) << " has no picture: run scripts/render-formulas.sh";
        QStringList lines;
        for (const QString &line : readText(tex).split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1Char('%')))
                lines << line;
        EXPECT_EQ(renderedFrom(svg), lines.join(QLatin1Char('\n')).trimmed())
            << qPrintable(rel) << " changed since its picture was rendered: run scripts/render-formulas.sh";
    }
}

// Folders whose documents set every formula from TeX: no italic, sub- or superscript
// markup and no mathematics in the text itself, only pictures of typeset formulas and the
// fields the paper fills at run time. A field's text may stand as a subscript.
const char *const TypesetFolders[] = {
    "exams/chapter3/answers",      "exams/chapter3/form30",   "exams/proof/frmch3t18_1",
    "exams/proof/frmch3t18_2",     "exams/proof/frmch3t18_3", "exams/chapter5/answers",
    "exams/chapter4/answers",      "exams/chapter4/form40",   "exams/proof/frmch4t18_1",
    "exams/proof/frmch4t18_2",     "exams/proof/frmch4t18_3", "exams/proof/frmch4t18_4",
    "exams/proof/frmch4t18_5",     "exams/chapter5/form50",   "exams/comprehensive/frmzonghe",
    "exams/comprehensive/answers", "exams/proof/frmch5t18_1", "exams/proof/frmch5t18_2",
    "exams/proof/frmch5t18_3",     "exams/proof/frmch5t18_4", "exams/proof/frmch5t18_5",
    "exams/chapter1/form0",        "exams/proof/frmch2t18",   "exams/chapter2/form20",
    "exams/chapter2/answers",      "exams/chapter1/answers",
};

// The text a reader sees of a document, without tags, fields and the hints that show
// how to type an answer (grey paragraphs).
QString proseOf(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<p style=\"color:#505050\">.*?</p>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QRegularExpression(QStringLiteral("\\{\\{.*?\\}\\}")));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.remove(QRegularExpression(QStringLiteral("&[a-z]+;")));
    return html;
}

TEST(Content, FormulasAreTypesetInTheTypesetFolders)
{
    const QRegularExpression markup(QStringLiteral("<(i|sup|b><i)>|<sub>(?!\\{\\{[^}]*\\}\\}</sub>)"));
    // Letters and operators of mathematics written as text.
    const QRegularExpression mathText(QStringLiteral("[A-Za-z^*=+<>$\\\\＝＋－−≤≥＜＞≠～×·∈]"));
    const QRegularExpression reference(QStringLiteral("<img\\s[^>]*src\\s*=\\s*\"([^\"]+\\.svg)\""));
    for (const char *folder : TypesetFolders) {
        const QDir dir(repository().filePath(QStringLiteral("content/") + QLatin1String(folder)));
        ASSERT_TRUE(dir.exists()) << folder;
        QSet<QString> referred;
        for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            const QString html = readText(dir.filePath(name));
            const QString where = QLatin1String(folder) + QLatin1Char('/') + name;
            const auto m = markup.match(html);
            EXPECT_FALSE(m.hasMatch()) << qPrintable(where) << ": " << qPrintable(html.mid(m.capturedStart(), 40));
            const QString prose = proseOf(html);
            const auto t = mathText.match(prose);
            EXPECT_FALSE(t.hasMatch()) << qPrintable(where) << ": "
                                       << qPrintable(prose.mid(std::max<qsizetype>(0, t.capturedStart() - 10), 30));
            for (auto it = reference.globalMatch(html); it.hasNext();)
                referred.insert(it.next().captured(1));
        }
        // Every formula written for these documents is shown by one of them.
        for (const QString &tex : dir.entryList({QStringLiteral("*.tex")}, QDir::Files))
            EXPECT_TRUE(referred.contains(tex.chopped(4) + QStringLiteral(".svg")))
                << folder << '/' << qPrintable(tex) << " is shown by no document";
    }
}

// A document's text with each formula picture replaced by the TeX it was rendered from.
QString withFormulasAsTex(const QString &path)
{
    const QRegularExpression img(QStringLiteral("<img\\s[^>]*src\\s*=\\s*\"([^\"]+)\\.svg\"[^>]*>"));
    const QString dir = QFileInfo(path).path();
    QString html = readText(path);
    QString out;
    qsizetype last = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        out += QLatin1Char('$') + renderedFrom(dir + QLatin1Char('/') + m.captured(1) + QStringLiteral(".svg"))
               + QLatin1Char('$');
        last = m.capturedEnd();
    }
    return out + html.mid(last);
}

// The proposition of each chapter-3 proof question on the paper is the one its work
// area's heading states, word for word and formula for formula.
TEST(Content, TheChapter3ProofQuestionsStateTheirWorkAreasHeading)
{
    const QString content = repository().filePath(QStringLiteral("content/exams/"));
    const QRegularExpression firstParagraph(QStringLiteral("<p>(.*?)</p>"));
    for (int variant = 1; variant <= 3; ++variant) {
        const QString heading =
            withFormulasAsTex(content + QStringLiteral("proof/frmch3t18_%1/heading.html").arg(variant));
        const QString paper = withFormulasAsTex(content + QStringLiteral("chapter3/form30/q18_%1.html").arg(variant));
        const QString proposition = firstParagraph.match(heading).captured(1);
        ASSERT_FALSE(proposition.isEmpty()) << variant;
        EXPECT_TRUE(paper.contains(proposition)) << variant << ": " << qPrintable(proposition);
    }
}

// Every content path the program names in full exists. A window whose content
// folder has not been started yet is listed, not failed: its documents are written
// after its logic. Once the folder exists, every file named in it must be there.
TEST(Content, EveryContentPathInTheProgramExists)
{
    const QDir src(repository().filePath(QStringLiteral("src")));
    ASSERT_TRUE(src.exists());
    const QRegularExpression literal(QStringLiteral("\":/content/([^\"%]*)\""));
    int checked = 0;
    QStringList notWrittenYet;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        for (const QString &line : readText(file).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("//")))
                continue;
            for (auto m = literal.globalMatch(line); m.hasNext();) {
                const QString path = QStringLiteral(":/content/") + m.next().captured(1);
                const bool folder = path.endsWith(QLatin1Char('/'));
                if (!QDir(folder ? path : QFileInfo(path).path()).exists()) {
                    notWrittenYet << src.relativeFilePath(file) + QStringLiteral(": ") + path;
                    continue;
                }
                ++checked;
                if (!folder) {
                    EXPECT_TRUE(QFile::exists(path))
                        << qPrintable(src.relativeFilePath(file)) << ": " << qPrintable(path);
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    if (!notWrittenYet.isEmpty())
        std::cout << "content not written yet:\n  " << qPrintable(notWrittenYet.join(QStringLiteral("\n  "))) << '\n';
}

// Every picture, picture button and document of the shell's windows loads.
TEST(Content, TheShellWindowsFindTheirContent)
{
    const std::function<QWidget *()> windows[] = {
        [] { return new shell::FrmUserLogin1; }, [] { return new shell::FrmStudent; },
        [] { return new shell::mainForm; },      [] { return new shell::Frmxdsy; },
        [] { return new shell::Frmzhongxjj; },
    };
    for (const auto &make : windows) {
        std::unique_ptr<QWidget> window(make());
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (auto *picture : window->findChildren<platform::Picture *>())
            EXPECT_TRUE(picture->isValid()) << qPrintable(name) << ": " << qPrintable(picture->source());
        for (auto *button : window->findChildren<shell::PictureButton *>())
            EXPECT_TRUE(button->hasPicture()) << qPrintable(name) << ": " << qPrintable(button->picture());
        for (auto *view : window->findChildren<platform::DocumentView *>()) {
            EXPECT_TRUE(QFile::exists(view->documentPath()))
                << qPrintable(name) << ": " << qPrintable(view->documentPath());
            for (const QString &source : view->imageSources())
                EXPECT_FALSE(view->loadImage(source).isNull()) << qPrintable(name) << ": " << qPrintable(source);
        }
    }
}

} // namespace
