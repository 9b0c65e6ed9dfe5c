#include "app/warm_up.h"

#include "exams/paper_window.h"
#include "experiments/experiment_page.h"
#include "experiments/space3d/gl_view.h"
#include "platform/form.h"
#include "shell/frmxdsy.h"
#include "shell/mainform.h"
#include "widgets/style.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace app {

namespace {

// A paper's window is as high as the screen less the frame its window manager gives it,
// so its pictures are drawn once a window has been framed (or after a second without a
// frame: there is no window manager).
void preparePaperPicturesWhenFramed(int triesLeft = 20)
{
    if (!platform::Form::knownFrameMargins().isNull() || triesLeft == 0) {
        exams::preparePaperPictures();
        return;
    }
    QTimer::singleShot(50, qApp, [triesLeft] { preparePaperPicturesWhenFramed(triesLeft - 1); });
}

// Watches for the first show of each menu; what it starts runs once the menu is shown
// (the frame the window manager gave it is known by then), on the next turn of the loop.
class WarmAtMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (!papersWarmed_ && qobject_cast<shell::mainForm *>(watched)) {
            papersWarmed_ = true;
            QTimer::singleShot(0, qApp, [] { preparePaperPicturesWhenFramed(); });
        } else if (!rendererWarmed_ && qobject_cast<shell::Frmxdsy *>(watched)) {
            // The three-dimensional experiments open at once when the drawing context
            // and the renderer's pipelines are ready before the first of them is clicked;
            // only a session that goes to the experiments pays for them.
            rendererWarmed_ = true;
            QTimer::singleShot(0, qApp, [] { experiments::space3d::warmRenderer(); });
        }
        if (papersWarmed_ && rendererWarmed_)
            qApp->removeEventFilter(this);
        return false;
    }

private:
    bool papersWarmed_ = false;
    bool rendererWarmed_ = false;
};

} // namespace

void warmAtLogin()
{
    widgets::warmPaperFonts();
    exams::preparePanelPictures();
    experiments::warmPageFonts();
    experiments::warmPageCovers();
}

void warmWhenMenusShow() { qApp->installEventFilter(new WarmAtMenus(qApp)); }

} // namespace app
