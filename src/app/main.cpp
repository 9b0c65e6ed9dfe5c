// Kestrum: the teaching and testing platform for a first course in linear algebra.

#include "app/launchers.h"
#include "platform/form.h"
#include "shell/application.h"
#include "shell/frmuserlogin1.h"
#include "shell/settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app);
    shell::loadSettings();
    app::registerLaunchers();
    platform::show<shell::FrmUserLogin1>();
    return app.exec();
}
