// Kestrum: the teaching and testing platform for a first course in linear algebra.

#include "app/launchers.h"
#include "data/database.h"
#include "data/settings.h"
#include "exams/paper_window.h"
#include "experiments/experiment_page.h"
#include "experiments/space3d/gl_view.h"
#include "platform/form.h"
#include "shell/application.h"
#include "shell/frmuserlogin1.h"
#include "shell/frmxdsy.h"
#include "widgets/style.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The three-dimensional experiments open at once when the drawing context and the
// renderer's pipelines are ready before the first of them is clicked. They are made once
// the experiment menu has painted, so that only a session that goes to the experiments
// pays for them, while its reader looks at the menu.
class WarmRendererAtExperimentMenu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<shell::Frmxdsy *>(watched)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { experiments::space3d::warmRenderer(); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app);
    data::loadSettings();
    if (!data::reportRefusedSettingsFiles())
        return 1;
    // The one connection stays open while the program runs and is closed at its end.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { data::ShutdownConnection(); });
    app::registerLaunchers();
    platform::show<shell::FrmUserLogin1>();
    QTimer::singleShot(0, &app, [] {
        widgets::warmPaperFonts();
        exams::preparePanelPictures();
        experiments::warmPageFonts();
        experiments::warmPageCovers();
    });
    app.installEventFilter(new WarmRendererAtExperimentMenu(&app));
    return app.exec();
}
