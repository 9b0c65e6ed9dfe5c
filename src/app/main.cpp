// Kestrum: the teaching and testing platform for a first course in linear algebra.

#include "app/launchers.h"
#include "app/warm_up.h"
#include "data/database.h"
#include "data/settings.h"
#include "platform/form.h"
#include "shell/application.h"
#include "shell/frmuserlogin1.h"

#include <QApplication>
#include <QTimer>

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
    QTimer::singleShot(0, &app, [] { app::warmAtLogin(); });
    app::warmWhenMenusShow();
    return app.exec();
}
