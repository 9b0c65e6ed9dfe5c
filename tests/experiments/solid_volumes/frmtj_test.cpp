/*
 * Drives the volumes page as a student would, with clicks, typed answers and synthetic mouse
 * events, and checks its widgets, its score and the rows it stores. The fixture signs a student in
 * and shows the page; a test then usually runs generate(), fills the boxes from the keys in
 * page->tasks, and calls submit(). That order matters, because the keys exist only after a
 * generation and the page enables each button only in its turn. View k holds the solid of task k +
 * 2, so Pictimu(0) goes with T2 and lblT2, and Pictimu(3) with T5. The last test stands apart,
 * with a fixture that signs nobody in.
 */
#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "experiments/solid_volumes/frms9det3.h"
#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "experiments/solid_volumes/frmtj.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/help_box.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace experiments;
using namespace experiments::volumes;
using testsupport::settle;

namespace {

// The account, the signed-in id and the score queries all use this one id; a query with another id
// would find no stored row.
const QString user = QStringLiteral("20240109");

// Six fixed decimals keep the typed text within 0.0000005 of the key. QString::number's default of
// six significant digits would turn 4068.864 into 4068.86, an error of 0.004 and enough to lose
// full points.
QString keyText(double v) { return QString::number(v, 'f', 6); }

// Delivers the event synchronously, without moving the real pointer. A move has no button of its
// own, so button is NoButton and a drag is recognised only by what buttons says is held down.
void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Every test gets a freshly shown page for a signed-in student. The fixture keeps only a plain
// pointer to the page and never deletes it.
class FrmtjTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so this one has
        // to stop by itself before it uses the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Set before the page is shown, so that the geometry checks don't depend on the screen of
        // the machine running them.
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("李四"), QStringLiteral("pw"));
        // The signed-in student must be in place before show(): the page fills LblName and
        // LblClass from here, and results are stored under this id.
        data::shared().CurrentUserId = user;
        data::shared().CurrentUserName = QStringLiteral("李四");
        data::shared().CurrentUserClass = QStringLiteral("2401");
        page = platform::show<Frmtj>();
    }
    void TearDown() override
    {
        // The size override is not part of the fixture and would carry over into later tests.
        // Nothing here touches page, which is still null if SetUp stopped early.
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }
    void generate()
    {
        platform::seedRandom(42);
        // A disabled button ignores the click, so this works on a new page or after a scored
        // submit, but not twice in a row.
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        settle();
    }
    void typeRight()
    {
        // The keys are read from the page, so generate() must have run first. TaskAnswer is
        // indexed by task number, 2 to 5.
        page->txtAnswer2->setText(keyText(page->tasks.TaskAnswer[2]));
        page->txtAnswer3->setText(keyText(page->tasks.TaskAnswer[3]));
        // Vertex 6 is the apex the student has to find. It is typed with ASCII brackets and
        // commas, for example (0,33.5,0).
        const Point3 apex = page->tasks.T4Vtx.vertex(6);
        page->txtT4->setText(QStringLiteral("(%1,%2,%3)").arg(apex[0]).arg(apex[1]).arg(apex[2]));
        page->txtAnswer4->setText(keyText(page->tasks.TaskAnswer[4]));
        page->txtAnswer5->setText(keyText(page->tasks.TaskAnswer[5]));
    }
    void submit()
    {
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        settle();
    }
    Frmtj *page = nullptr;
};

TEST_P(FrmtjTest, LoadsCoveredWithTheStudentAndTheHelpPanel)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("空间立体体积的研究"));
    EXPECT_EQ(page->thirdButton->text(), QStringLiteral("实验区"));
    EXPECT_TRUE(page->Picture2->isVisible());
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_FALSE(page->thirdButton->isEnabled());
    EXPECT_EQ(page->LblName->text(), QStringLiteral("李四"));
    EXPECT_EQ(page->LblClass->text(), QStringLiteral("2401"));
    EXPECT_EQ(page->HelpBox1->Title(), QStringLiteral("帮助"));
    // helpText() separates its paragraphs with CR LF pairs, while the panel's text holds plain
    // line feeds, hence the different separators in this check and the count below.
    EXPECT_TRUE(page->HelpBox1->Text().startsWith(QStringLiteral("★鼠标左键单击并拖动可以旋转立体\n\n★鼠标移动")));
    EXPECT_TRUE(Frmtj::helpText().endsWith(QStringLiteral("★X轴为红色，Y轴为绿色，Z轴为蓝色")));
    EXPECT_EQ(Frmtj::helpText().count(QStringLiteral("\r\n\r\n")), 5);
    // The panel stands on the window's bottom edge and overlaps the bar by 8 pixels.
    EXPECT_EQ(page->HelpBox1->geometry().bottom(), page->height() - 1);
    // QRect::right() is the last pixel inside the rectangle, x + width - 1, so the 1 is added to
    // get the true edge.
    EXPECT_EQ(page->HelpBox1->geometry().right() + 1, page->VScroll1->x() + 8);
    EXPECT_FALSE(page->Timer1->isActive());
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(page->ViewRotX(k), 0);
        EXPECT_EQ(page->ViewRotY(k), 0);
    }
    // Collapsing and expanding puts the panel back at the corner each time.
    page->HelpBox1->FlatButton1_Click();
    EXPECT_EQ(page->HelpBox1->geometry().bottom(), page->height() - 1);
    // The button's handler toggles the panel: the first call leaves the narrow width, the second
    // brings the full width back.
    EXPECT_EQ(page->HelpBox1->width(), platform::twipsToPixels(1575));
    page->HelpBox1->FlatButton1_Click();
    EXPECT_EQ(page->HelpBox1->width(), platform::twipsToPixels(4695));
    EXPECT_EQ(page->HelpBox1->geometry().right() + 1, page->VScroll1->x() + 8);
}

TEST_P(FrmtjTest, TheCoverAndTheBannerAreMadeWhereTheLoadLeavesThem)
{
    // Both pictures are drawn on other threads while the page builds, at the size they
    // have when it is made: a loaded page shows them at that size (the banner follows
    // the window's width).
    const auto made = std::make_unique<Frmtj>();
    // made is never shown, so this compares the layout left by the constructor with that of a page
    // that has also been loaded.
    EXPECT_EQ(made->Picture2->geometry(), page->Picture2->geometry());
    EXPECT_EQ(made->Picture2->geometry().top(), platform::twipsToPixels(1095));
    EXPECT_EQ(made->Picture1->height(), page->Picture1->height());
    EXPECT_EQ(made->Picture1->pos(), page->Picture1->pos());
    // The cover drawn while the login shows is the one this page shows.
    EXPECT_EQ(page->Picture2->size(), coverPixels(ExperimentPage::TallBannerHeight));
}

TEST_P(FrmtjTest, GenerateShowsTheSolidsAndTheirLabels)
{
    generate();
    EXPECT_FALSE(page->Picture2->isVisible());
    EXPECT_FALSE(page->generateButton->isEnabled());
    EXPECT_TRUE(page->submitButton->isEnabled());
    EXPECT_TRUE(page->thirdButton->isEnabled());
    for (int j = 0; j <= 7; ++j)
        EXPECT_EQ(page->lblT2(j)->text(), vertexCaption(page->tasks.T2VtxShown.vertex(j)));
    // The labels stop at vertex 5, because vertex 6 is the apex asked for in txtT4.
    for (int j = 0; j <= 5; ++j)
        EXPECT_EQ(page->lblT4(j)->text(), vertexCaption(page->tasks.T4VtxShown.vertex(j)));
    EXPECT_EQ(page->lblT5Vtx->text(), apexCaption(page->tasks.T5Vtx.vertex(8)));
    // Rows: labels follow each other; the second row stands under label 0.
    EXPECT_EQ(page->lblT2(1)->x(), page->lblT2(0)->x() + page->lblT2(0)->width());
    EXPECT_EQ(page->lblT2(4)->x(), page->lblT2(0)->x());
    // A row starts below the height of the row above it plus a gap of 200 twips. Task 3 has only
    // four vertices, and its labels 0 to 3 share one row.
    EXPECT_EQ(page->lblT2(4)->y(), page->lblT2(0)->y() + page->lblT2(0)->height() + platform::twipsToPixels(200));
    EXPECT_EQ(page->lblT3(3)->y(), page->lblT3(0)->y());
    EXPECT_EQ(page->Pictimu(0)->shown(), page->tasks.T2VtxShown);
    EXPECT_EQ(page->Pictimu(3)->shown(), page->tasks.T5VtxShown);
    // A second generation replaces every caption and key.
    const QString before = page->lblT3(1)->text();
    const double key = page->tasks.TaskAnswer[5];
    // Leaves something to clean up: the submit colours and locks this box and enables the generate
    // button again, so the next generation has to empty the box and turn it white.
    page->txtAnswer2->setText(QStringLiteral("1"));
    submit();
    platform::seedRandom(7);
    QTest::mouseClick(page->generateButton, Qt::LeftButton);
    EXPECT_NE(page->lblT3(1)->text(), before);
    EXPECT_NE(page->tasks.TaskAnswer[5], key);
    EXPECT_TRUE(page->txtAnswer2->text().isEmpty());
    EXPECT_EQ(widgets::backColour(page->txtAnswer2), QColor(255, 255, 255));
}

TEST_P(FrmtjTest, RightAnswersScore100AndAreStored)
{
    generate();
    typeRight();
    submit();
    // The full points add up as 15 + 15 + 20 + 20 + 30 for the two first volumes, the apex, the
    // task 4 volume and the task 5 volume.
    EXPECT_EQ(page->scoreText(), QStringLiteral("100"));
    for (QLineEdit *box : {page->txtAnswer2, page->txtAnswer3, page->txtT4, page->txtAnswer4, page->txtAnswer5})
        EXPECT_EQ(widgets::backColour(box), QColor(0, 255, 0));
    // The result is kept in two places: the experiment's own table, and the row of exam_score with
    // Testid 19, which also counts the attempts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_09 WHERE Userid = ?"), {user}).toInt(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 19"), {user}).toInt(),
              1);
    EXPECT_TRUE(page->generateButton->isEnabled());
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_TRUE(page->txtAnswer2->isReadOnly());

    // A lower attempt counts but changes neither best score.
    generate();
    // Generating has emptied the boxes, so submitting without typing scores 0.
    submit();
    EXPECT_EQ(page->scoreText(), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_experiment_09 WHERE Userid = ?"), {user}).toInt(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Score FROM exam_score WHERE Userid = ? AND Testid = 19"), {user}).toInt(),
              100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Times FROM exam_score WHERE Userid = ? AND Testid = 19"), {user}).toInt(),
              2);
}

TEST_P(FrmtjTest, NearlyRightAnswersGetPartOfThePointsInTheirOwnColour)
{
    generate();
    typeRight();
    // An error of 0.5 is too large for full points but below 1, where the partial points end.
    page->txtAnswer2->setText(keyText(page->tasks.TaskAnswer[2] + 0.5));   // 8
    page->txtAnswer5->setText(keyText(page->tasks.TaskAnswer[5] + 0.002)); // 15
    const Point3 apex = page->tasks.T4Vtx.vertex(6);
    // The apex has x = z = 0, so only x is off, by 0.5. One coordinate that is merely near brings
    // the whole point down to partial marks.
    page->txtT4->setText(QStringLiteral("(0.5,%1,0)").arg(apex[1])); // 10
    page->txtAnswer3->setText(QStringLiteral("abc"));                // 0
    submit();
    EXPECT_EQ(page->scoreText(), QString::number(8 + 0 + 10 + 20 + 15));
    // Yellow-green marks a near answer, red a wrong one and green a right one.
    EXPECT_EQ(widgets::backColour(page->txtAnswer2), QColor(204, 255, 0));
    EXPECT_EQ(widgets::backColour(page->txtAnswer3), QColor(255, 0, 0));
    EXPECT_EQ(widgets::backColour(page->txtT4), QColor(204, 255, 0));
    EXPECT_EQ(widgets::backColour(page->txtAnswer4), QColor(0, 255, 0));
    EXPECT_EQ(widgets::backColour(page->txtAnswer5), QColor(204, 255, 0));
}

TEST_P(FrmtjTest, AFullWidthCommaInThePointIsRefusedBeforeScoring)
{
    generate();
    // All the other answers are right, so the refusal can come only from the point typed next.
    typeRight();
    page->txtT4->setText(QStringLiteral("(1，2，3)"));
    // The script must exist before the submit, since it answers and records the message boxes
    // shown while it lives.
    platform::MsgBoxScript messages;
    submit();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("输入格式错误，请检查是否是在英文状态下输入！"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
    // A refused submit leaves the page as it was: nothing scored, coloured, stored or locked, so
    // the student can correct the point and submit again.
    EXPECT_TRUE(page->submitButton->isEnabled());
    EXPECT_FALSE(page->generateButton->isEnabled());
    EXPECT_TRUE(page->scoreText().isEmpty());
    EXPECT_EQ(widgets::backColour(page->txtAnswer2), QColor(255, 255, 255));
    EXPECT_EQ(count(QStringLiteral("exam_score"), user), 0);
    EXPECT_FALSE(page->txtAnswer2->isReadOnly());
}

TEST_P(FrmtjTest, LeavingAGeneratedPageAsksFirst)
{
    generate();
    platform::MsgBoxScript messages;
    // The answer is queued before close(), which asks its question while closing. With No, the
    // very same page must still be open.
    messages.answer(platform::MsgNo);
    page->close();
    settle();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("试卷尚未提交，确定退出吗？"));
    EXPECT_EQ(platform::peek<Frmtj>(), page);
}

TEST_P(FrmtjTest, PointingAtAVertexBlinksItsLabelRedThenBlue)
{
    generate();
    QuestionView *view = page->Pictimu(0);
    const space3d::ViewMatrices m = view->solidMatrices();
    // 3 pixels from the near corner 7 towards the middle of the picture.
    const Point3 p = page->tasks.T2VtxShown.vertex(7);
    const QVector3D corner = space3d::project(m, QVector3D(float(p[0]), float(p[1]), float(p[2])));
    Point3 centre{0, 0, 0};
    for (int j = 0; j <= 7; ++j)
        for (int i = 0; i < 3; ++i)
            centre[std::size_t(i)] += page->tasks.T2VtxShown(i, j) / 8;
    const QVector3D middle = space3d::project(m, QVector3D(float(centre[0]), float(centre[1]), float(centre[2])));
    QPointF towards(middle.x() - corner.x(), middle.y() - corner.y());
    // Scaled to length 1 so that the factor 3 below means pixels: (30, -40) becomes (0.6, -0.8), a
    // step of (1.8, -2.4). At the corner itself, rounding to a whole pixel could land on the
    // background.
    towards /= std::hypot(towards.x(), towards.y());
    const QPoint inside = (QPointF(corner.x(), corner.y()) + 3 * towards).toPoint();
    // Checks the chosen pixel on its own first, so that a failure further down points to the event
    // handling and not to the geometry.
    ASSERT_EQ(view->pickAt(inside), 7);
    sendMouse(view, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(page->Timer1->isActive());
    EXPECT_EQ(page->PickedView, 0);
    EXPECT_EQ(page->PickedVertex, 7);
    // The tick is called directly instead of waiting for the timer, which makes the red and blue
    // phases follow in a known order.
    page->Timer1_Timer();
    EXPECT_TRUE(page->lblT2(7)->autoFillBackground());
    EXPECT_EQ(widgets::backColour(page->lblT2(7)), QColor(255, 0, 0));
    page->Timer1_Timer();
    EXPECT_EQ(widgets::backColour(page->lblT2(7)), QColor(0, 0, 255));
    // The background picks nothing; the label gets its normal look back.
    sendMouse(view, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(page->Timer1->isActive());
    EXPECT_FALSE(page->lblT2(7)->autoFillBackground());
}

// The help says that pointing at a point of the solid makes its coordinates blink: the
// label that blinks is the one that shows the picked vertex's coordinates, and it stops
// when the pointer leaves the view.
TEST_P(FrmtjTest, ThePointedVertexsCoordinatesBlinkUntilThePointerLeaves)
{
    generate();
    EXPECT_TRUE(page->HelpBox1->Text().contains(QStringLiteral("★鼠标移动到立体上的点，对应点的坐标会闪烁显示")));
    QuestionView *view = page->Pictimu(1);
    const space3d::ViewMatrices m = view->solidMatrices();
    std::optional<int> picked;
    QPoint at;
    // Looks for a pixel that picks its own vertex, within 3 pixels of each projected corner. A
    // corner that yields none, for instance one hidden by the solid, is passed over for the next;
    // all three loops end at the first match.
    for (int j = 0; j < 4 && !picked; ++j) {
        const Point3 p = page->tasks.T3VtxShown.vertex(j);
        const QVector3D v = space3d::project(m, QVector3D(float(p[0]), float(p[1]), float(p[2])));
        for (int dx = -3; dx <= 3 && !picked; ++dx)
            for (int dy = -3; dy <= 3 && !picked; ++dy) {
                const QPoint q(qRound(v.x()) + dx, qRound(v.y()) + dy);
                if (view->pickAt(q) == j) {
                    picked = j;
                    at = q;
                }
            }
    }
    ASSERT_TRUE(picked.has_value());
    sendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(page->Timer1->isActive());
    EXPECT_EQ(page->PickedView, 1);
    page->Timer1_Timer();
    QLabel *label = page->lblT3(*picked);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->text(), vertexCaption(page->tasks.T3VtxShown.vertex(*picked)));
    // Leaving the view ends the blink at once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_FALSE(page->Timer1->isActive());
    EXPECT_FALSE(label->autoFillBackground());
}

TEST_P(FrmtjTest, AMovedPickGivesTheFormerLabelItsColourBack)
{
    generate();
    // Calls the page's handler with a view and a vertex, so no pixel has to be found. View 2 shows
    // task 4, hence lblT4(4).
    page->pointedAt(2, 4);
    page->Timer1_Timer();
    EXPECT_TRUE(page->lblT4(4)->autoFillBackground());
    // The former label must be restored by the change of pick itself, before another tick; the
    // tick after it then lights only the new label.
    page->pointedAt(0, 1);
    EXPECT_FALSE(page->lblT4(4)->autoFillBackground());
    EXPECT_TRUE(page->Timer1->isActive());
    page->Timer1_Timer();
    EXPECT_TRUE(page->lblT2(1)->autoFillBackground());
    EXPECT_FALSE(page->lblT4(4)->autoFillBackground());
}

TEST_P(FrmtjTest, ALeftDragTurnsOneDegreeAPixelAndARightDragNothing)
{
    generate();
    QuestionView *view = page->Pictimu(1);
    const int before = view->repaintRequests();
    sendMouse(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, QPoint(130, 100), Qt::NoButton, Qt::LeftButton);
    // Each move counts only its own step: 30 pixels across turn Y by 30, then 20 down turn X by
    // 20. Adding the whole distance from the press each time would give Y 60.
    sendMouse(view, QEvent::MouseMove, QPoint(130, 120), Qt::NoButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(130, 120), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(page->ViewRotY(1), 30);
    EXPECT_EQ(page->ViewRotX(1), 20);
    // Two moves ask for two repaints; the press and the release ask for none.
    EXPECT_EQ(view->repaintRequests(), before + 2);
    for (int k : {0, 2, 3})
        EXPECT_EQ(page->ViewRotY(k), 0);
    sendMouse(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    sendMouse(view, QEvent::MouseMove, QPoint(150, 100), Qt::NoButton, Qt::RightButton);
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(150, 100), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(page->ViewRotY(1), 30);
    // A new generation shows every solid in its first orientation again.
    submit();
    // The submit before this is needed because the generate button stays disabled until the
    // current task is scored.
    generate();
    EXPECT_EQ(page->ViewRotY(1), 0);
    EXPECT_EQ(page->ViewRotX(1), 0);
}

TEST_P(FrmtjTest, TheWorkAreaOpensFromThePage)
{
    // The work area button is disabled on a freshly loaded page, so a generation has to come
    // first.
    generate();
    QTest::mouseClick(page->thirdButton, Qt::LeftButton);
    frmS9shiyanqu *area = platform::peek<frmS9shiyanqu>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->windowTitle(), QStringLiteral("空间立体体积的研究实验区"));
}

} // namespace

// TEST_P bodies run only once their suite is instantiated, so this line must stay for the tests
// above to run at all.
KESTRUM_CATALOG_TESTS(FrmtjTest);

namespace {

using NoContextTest = testsupport::WindowTest;

// The failure is simulated by emitting the views' signal by hand, so the test needs no machine
// without OpenGL.
TEST_F(NoContextTest, APageWhoseViewGetsNoContextSaysSoOnceAndCloses)
{
    platform::setScreenSizeTwipsForTest(20490, 11520);
    // Another window stays open, as the experiment menu does in the program.
    platform::show<frmS9Det3>();
    Frmtj *page = platform::show<Frmtj>();
    platform::MsgBoxScript messages;
    emit page->Pictimu(0)->contextUnavailable();
    // A second view reports the same failure, but one message must cover both.
    emit page->Pictimu(2)->contextUnavailable();
    settle();
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), space3d::noContextMessage());
    // The page has closed by now, so the page pointer must not be used from here on. The other
    // window is still open, which is why the program has not ended.
    EXPECT_EQ(platform::peek<Frmtj>(), nullptr);
    EXPECT_EQ(testsupport::programEnds(), 0);
    platform::setScreenSizeTwipsForTest(0, 0);
}

} // namespace
