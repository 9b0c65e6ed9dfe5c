// Every top-level window of the experiments keeps its title bar, with its close button,
// on the screen, and every drawing keeps equal scales on its two axes.

#include "experiments/experiment_page_fixture.h"
#include "experiments/readable_windows.h"

#include "experiments/conics/frmqxxz.h"
#include "experiments/conics/frms88shiyanqu.h"
#include "experiments/dynamical_systems/frms5jisuanqi.h"
#include "experiments/dynamical_systems/frms5shiyanqu.h"
#include "experiments/dynamical_systems/frms5yuedu.h"
#include "experiments/dynamical_systems/frmtezhenzhi.h"
#include "experiments/experiment_model.h"
#include "experiments/hill_cipher/frmjisuanqi.h"
#include "experiments/hill_cipher/frmxier.h"
#include "experiments/homogeneous_coordinates/frms77shiyanqu.h"
#include "experiments/homogeneous_coordinates/frmshiyan77.h"
#include "experiments/linear_systems/frmfangchengqiujie.h"
#include "experiments/linear_systems/frmfangchengzu.h"
#include "experiments/markov_chains/frmmaerkefu.h"
#include "experiments/markov_chains/frms7shiyanqu.h"
#include "experiments/plane_areas/frmmj.h"
#include "experiments/plane_areas/frms1shiyanqu.h"
#include "experiments/plane_areas/hlsjs.h"
#include "experiments/space_transformations/dialogs.h"
#include "experiments/space_transformations/experiment.h"
#include "experiments/space_transformations/timu10.h"
#include "experiments/transformations/frmbhshiyan.h"
#include "experiments/transformations/frmbianhuan.h"
#include "platform/document_view.h"
#include "widgets/drawing_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace experiments;
using testsupport::click;
using testsupport::settle;

namespace {

struct Opened {
    const char *name;
    std::function<platform::Form *()> open;
    bool atCorner; // a full-screen window: its frame stands at the screen's corner
};

const std::vector<Opened> &everyWindow()
{
    static const std::vector<Opened> windows = {
        {"Frmmj", [] { return platform::show<Frmmj>(); }, true},
        {"Frms1shiyanqu", [] { return platform::show<Frms1shiyanqu>(); }, true},
        {"hlsjs", [] { return platform::show<hlsjs>(); }, false},
        {"Frmxier", [] { return platform::show<Frmxier>(); }, true},
        {"Frmjisuanqi", [] { return platform::show<Frmjisuanqi>(); }, false},
        {"Frmjiami", [] { return platform::show<Frmjiami>(); }, false},
        {"Frmjiemi", [] { return platform::show<Frmjiemi>(); }, false},
        {"Frmfangchengzu", [] { return platform::show<Frmfangchengzu>(); }, true},
        {"Frmfangchengqiujie", [] { return platform::show<Frmfangchengqiujie>(); }, false},
        {"Frmbianhuan", [] { return platform::show<Frmbianhuan>(); }, true},
        {"Frmbhshiyan", [] { return platform::show<Frmbhshiyan>(); }, false},
        {"Frmmaerkefu", [] { return platform::show<Frmmaerkefu>(); }, true},
        {"Frms7shiyanqu", [] { return platform::show<Frms7shiyanqu>(); }, false},
        {"Frmtezhenzhi", [] { return platform::show<Frmtezhenzhi>(); }, true},
        {"Frms5shiyanqu", [] { return platform::show<Frms5shiyanqu>(); }, false},
        {"Frms5jisuanqi", [] { return platform::show<Frms5jisuanqi>(); }, false},
        {"Frms5yuedu", [] { return platform::show<Frms5yuedu>(); }, false},
        {"Frmshiyan77", [] { return platform::show<Frmshiyan77>(); }, true},
        {"Frms77shiyanqu", [] { return platform::show<Frms77shiyanqu>(); }, false},
        {"frmqxxz", [] { return platform::show<frmqxxz>(); }, true},
        {"Frms88shiyanqu", [] { return platform::show<Frms88shiyanqu>(); }, true},
        {"timu10", [] { return platform::show<space::Timu10>(); }, true},
        {"experiment", [] { return platform::show<space::experiment>(); }, true},
        {"xuanzhuan", [] { return platform::show<space::xuanzhuan>(); }, false},
        {"calculatorform", [] { return platform::show<space::calculatorform>(); }, false},
        {"helpform", [] { return platform::show<space::helpform>(); }, false},
    };
    return windows;
}

class WindowsOnScreenTest : public testsupport::ExperimentPageTest {};

// Opens every window in turn at both lab sizes (1366 x 768 and 1920 x 1080, in twips)
// and hands it to `check`; each is closed before the next one opens.
void forEveryWindowAtBothLabSizes(const std::function<void(const Opened &, platform::Form *, double, double)> &check)
{
    for (const auto &[width, height] : {std::pair{20490.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
        platform::setScreenSizeTwipsForTest(width, height);
        for (const Opened &w : everyWindow()) {
            platform::Form *form = w.open();
            settle();
            check(w, form, width, height);
            platform::FormRegistry::unloadAll();
            settle();
        }
    }
}

TEST_P(WindowsOnScreenTest, EveryFrameIsWithinTheScreenAtBothLabSizes)
{
    forEveryWindowAtBothLabSizes([](const Opened &w, platform::Form *form, double width, double height) {
        const QRect screen(0, 0, platform::twipsToPixels(width), platform::twipsToPixels(height));
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << w.name << " at " << screen.width() << ": " << frame.x() << ","
                                            << frame.y() << " " << frame.width() << "x" << frame.height();
        if (w.atCorner) {
            EXPECT_EQ(frame.topLeft(), QPoint(0, 0)) << w.name;
            // The designed outer size is the frame's, title bar included.
            EXPECT_LE(frame.bottom() + 1, screen.height()) << w.name;
        }
    });
}

// Every caption of every window stands clear of its boxes at both lab sizes, on the
// pages once their tasks are generated.
TEST_P(WindowsOnScreenTest, NoCaptionRunsIntoABox)
{
    forEveryWindowAtBothLabSizes([](const Opened &w, platform::Form *form, double width, double) {
        if (auto *page = qobject_cast<ExperimentPage *>(form); page && page->generateButton->isEnabled())
            click(page->generateButton);
        for (const std::string &overlap : testsupport::captionsRunningIntoBoxes(form))
            ADD_FAILURE() << w.name << " at " << width << ": " << overlap;
    });
}

// No line of a document of any window begins with a comma or a closing bracket.
TEST_P(WindowsOnScreenTest, NoDocumentLineBeginsWithClosingPunctuation)
{
    forEveryWindowAtBothLabSizes([](const Opened &w, platform::Form *form, double width, double) {
        for (platform::DocumentView *view : form->findChildren<platform::DocumentView *>()) {
            view->document()->size(); // laid out at its width
            for (const std::string &start : testsupport::linesBeginningWithClosingPunctuation(view->document()))
                ADD_FAILURE() << w.name << " at " << width << ": " << view->documentPath().toStdString()
                              << " has a line beginning " << start;
        }
    });
}

// Every work window and calculator that reads cells says, inside its client area, that
// fractions are read: the shared hint, or the Hill calculator's own words with its
// rounding.
TEST_P(WindowsOnScreenTest, EveryWindowThatReadsCellsSaysFractionsAreRead)
{
    static const std::set<std::string> readingCells = {
        "Frms1shiyanqu", "hlsjs",         "Frmjisuanqi",   "Frmfangchengqiujie", "Frmbhshiyan",
        "Frms7shiyanqu", "Frms5shiyanqu", "Frms5jisuanqi", "Frms77shiyanqu",     "Frms88shiyanqu",
        "experiment",    "xuanzhuan",     "calculatorform"};
    int checked = 0;
    forEveryWindowAtBothLabSizes([&](const Opened &w, platform::Form *form, double width, double) {
        if (!readingCells.count(w.name))
            return;
        ++checked;
        const QList<QLabel *> labels = form->findChildren<QLabel *>();
        const auto hint = std::find_if(labels.begin(), labels.end(), [&](const QLabel *label) {
            return label->isVisibleTo(form)
                   && (label->text() == cellHint() || label->text().contains(QStringLiteral("也可输入分数")));
        });
        ASSERT_NE(hint, labels.end()) << w.name << " at " << width;
        const QRect shown((*hint)->mapTo(form, QPoint(0, 0)), (*hint)->size());
        EXPECT_TRUE(form->rect().contains(shown)) << w.name << " at " << width;
    });
    EXPECT_EQ(checked, 2 * int(readingCells.size()));
}

// The unit square of every drawing is square on the screen: as many pixels a unit
// across as up, in boxes of any shape.
TEST_P(WindowsOnScreenTest, EveryDrawingKeepsItsUnitSquareSquare)
{
    for (const auto &[width, height] : {std::pair{20490.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
        platform::setScreenSizeTwipsForTest(width, height);
        auto *page = platform::show<Frmmj>();
        click(page->generateButton);
        auto *area = platform::show<Frms1shiyanqu>();
        auto *conic = platform::show<Frms88shiyanqu>();
        conic->Text1(2)->setText(QStringLiteral("30"));
        platform::show<Frms5shiyanqu>();
        platform::show<Frms77shiyanqu>();
        platform::show<Frmbhshiyan>();
        settle();
        int boxes = 0;
        for (QWidget *window : {static_cast<QWidget *>(page), static_cast<QWidget *>(area),
                                static_cast<QWidget *>(conic), static_cast<QWidget *>(platform::peek<Frms5shiyanqu>()),
                                static_cast<QWidget *>(platform::peek<Frms77shiyanqu>()),
                                static_cast<QWidget *>(platform::peek<Frmbhshiyan>())})
            for (widgets::DrawingBox *box : window->findChildren<widgets::DrawingBox *>()) {
                const QSizeF unit = box->pixelsPerUnit();
                EXPECT_NEAR(unit.width(), unit.height(), 1e-9) << window->metaObject()->className();
                ++boxes;
            }
        EXPECT_GE(boxes, 7);
        // Experiment 1's triangle and hexagon lie on a circle of radius 20: a vertex at
        // the circle's top is as far from the centre on the screen as one at its side.
        const QPointF centre = page->Picture3->toPixels(0, 0);
        EXPECT_NEAR(page->Picture3->toPixels(2000, 0).x() - centre.x(),
                    centre.y() - page->Picture3->toPixels(0, 2000).y(), 1e-9);
        platform::FormRegistry::unloadAll();
        settle();
    }
}

KESTRUM_CATALOG_TESTS(WindowsOnScreenTest);

TEST(DrawingBoxScale, TheAreaAskedForIsCentredAndWholeWithEqualScales)
{
    widgets::DrawingBox box;
    box.resize(300, 100);
    box.setScale(-10, 10, 10, -10); // y up
    EXPECT_EQ(box.pixelsPerUnit(), QSizeF(5, 5));
    EXPECT_EQ(box.toPixels(0, 0), QPointF(150, 50));
    EXPECT_EQ(box.toPixels(0, 10), QPointF(150, 0));
    EXPECT_EQ(box.toPixels(10, 0), QPointF(200, 50));
    // The wider box shows more of the plane across.
    EXPECT_EQ(box.visibleArea(), QRectF(-30, -10, 60, 20));
    // A circle stays round: its points at the side and at the top are drawn alike.
    box.setBackColour(Qt::white);
    box.circle(0, 0, 8, Qt::black);
    EXPECT_NE(box.colourAt(8, 0), QColor(Qt::white));
    EXPECT_NE(box.colourAt(0, 8), QColor(Qt::white));
    EXPECT_EQ(box.colourAt(0, 5), QColor(Qt::white));
    // A tall box: the area fills its width.
    box.resize(100, 400);
    EXPECT_EQ(box.pixelsPerUnit(), QSizeF(5, 5));
    EXPECT_EQ(box.visibleArea(), QRectF(-10, -40, 20, 80));
}

} // namespace
