#pragma once
// Fonts and colours of the program's windows, in one place.
//
// Every window text is set in the classic 宋体 (SimSun where it is installed, the
// Noto CJK faces of a Linux lab otherwise), except the paper's question texts and
// answer boxes, which use the system's own face. Colours are named for their role.

#include <QColor>
#include <QFont>

class QWidget;

namespace widgets {

// 宋体 at the given size; regular unless asked bold (every family uses this rule).
QFont songFont(double points, bool bold = false);
// The system face at the given size (the paper's texts and answer boxes).
QFont plainFont(double points, bool bold = false);

// The face of mathematics: that of the typeset formulas (Latin Modern, the shapes of
// TeX), so letters and numbers drawn as text match the formula pictures beside them.
QString mathFamily();
// `font` with the formula face first: Latin letters, digits and signs come from the
// formula face, Chinese characters from the font's own faces.
QFont mathFont(QFont font);
// A line of mathematics as rich text: "-" becomes the minus sign "−" and "*" the
// times sign "×"; runs of letters, digits and signs are set in the formula face at
// regular weight, letters italic (named functions such as det upright); Chinese
// text keeps the label's own face. Markup in the text (<sub>, <sup>) is kept.
// With points > 0 the mathematics is set at that size (the formula face runs small
// beside Chinese text of the same size).
QString mathHtml(const QString &text, double points = 0);
// One character of mathematics as rich text: '-' as the minus sign, '*' as the times
// sign (unless timesSign is false) and the characters of markup as entities; every
// other character as it is. Both mathematics-to-HTML functions escape through it.
QString mathCharHtml(QChar c, bool timesSign = true);
// Finds and shapes the faces the papers are set in (Chinese, plain, mathematics), so
// the first paper a student opens does not wait for the font lookup; the program does
// it while the login shows.
void warmPaperFonts();

// Marking.
QColor rightColour(); // RGB(0,255,0): a right answer
QColor wrongColour(); // RGB(255,0,0): a wrong answer
QColor blankColour(); // white: an answer box, a question frame
// Controls.
QColor buttonColour(); // RGB(215,226,244): the buttons of a test window
QColor valueColour();  // RGB(0,0,255): values shown beside their captions, judgements
QColor clockColour();  // RGB(255,192,192): the elapsed clock's background
QColor totalColour();  // RGB(255,0,0): a total

// The back colour of a box, frame or button (the palette role the widget paints its
// background with).
void setBackColour(QWidget *widget, const QColor &colour);
QColor backColour(const QWidget *widget);
// The colour of a label's text.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace widgets
