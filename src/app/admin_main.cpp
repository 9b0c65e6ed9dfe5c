// kestrum-admin: installation tooling for a Kestrum catalog.
//
//   kestrum-admin init                      create the tables on the configured database
//   kestrum-admin add-admin ID NAME LEVEL   add an administrator (level 1 or 2); the
//                                           password is read from standard input
//   kestrum-admin first-run                 on an empty catalog: create the tables and the
//                                           unrestricted administrator with a random
//                                           password, printed once
//   kestrum-admin settings                  print where the settings file is

#include "shell/accounts.h"
#include "shell/database.h"
#include "shell/password.h"
#include "shell/schema.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kestrum-admin init | add-admin ID NAME LEVEL | first-run | settings\n");
    return 2;
}

bool connectAndCreate()
{
    shell::OpenConnection();
    if (!shell::IsConnectionOpen()) {
        std::fprintf(stderr, "kestrum-admin: cannot open the database: %s\n",
                     qPrintable(shell::LastDatabaseError()));
        return false;
    }
    if (!shell::CreateSchema()) {
        std::fprintf(stderr, "kestrum-admin: cannot create the tables: %s\n", qPrintable(shell::LastDatabaseError()));
        return false;
    }
    return true;
}

int addAdmin(const QString &id, const QString &name, const QString &levelText)
{
    bool ok = false;
    const int level = levelText.toInt(&ok);
    if (!ok || (level != 1 && level != 2)) {
        std::fprintf(stderr, "kestrum-admin: LEVEL is 1 (administrator) or 2 (super administrator)\n");
        return 2;
    }
    std::string line;
    std::getline(std::cin, line);
    const QString password = QString::fromStdString(line).trimmed();
    if (id.trimmed().isEmpty() || password.isEmpty()) {
        std::fprintf(stderr, "kestrum-admin: the id and the password (on standard input) must not be empty\n");
        return 2;
    }
    if (!connectAndCreate())
        return 1;
    switch (shell::CreateAccount({id.trimmed(), name.trimmed(), password, {}, {}, level})) {
    case shell::CreateAccountResult::Created:
        std::printf("added %s\n", qPrintable(id.trimmed()));
        return 0;
    case shell::CreateAccountResult::Exists:
        std::fprintf(stderr, "kestrum-admin: the account %s exists already\n", qPrintable(id.trimmed()));
        return 1;
    case shell::CreateAccountResult::Failed:
        break;
    }
    std::fprintf(stderr, "kestrum-admin: the account was not stored: %s\n", qPrintable(shell::LastDatabaseError()));
    return 1;
}

int firstRun()
{
    // A new installation gets a settings file with the defaults, for the lab to edit.
    if (!QFile::exists(shell::settingsFilePath()))
        shell::saveSettings();
    if (!connectAndCreate())
        return 1;
    if (!shell::OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")))
        return 1;
    if (shell::DbRecordset().field(0).toInt() > 0)
        return 0; // an existing catalog is left as it is
    const QString id = shell::settings().unrestrictedAdminId;
    const QString password = shell::RandomPassword();
    if (shell::CreateAccount({id, QStringLiteral("管理员"), password, {}, {}, 2}) != shell::CreateAccountResult::Created) {
        std::fprintf(stderr, "kestrum-admin: cannot create the first administrator: %s\n",
                     qPrintable(shell::LastDatabaseError()));
        return 1;
    }
    std::printf("\nThe catalog is new. Log in as the unrestricted administrator:\n"
                "  id:       %s\n  password: %s\n(shown only this once; change it after logging in)\n\n",
                qPrintable(id), qPrintable(password));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrum"));
    shell::loadSettings();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args[0];
    if (command == QLatin1String("init") && args.size() == 1)
        return connectAndCreate() ? 0 : 1;
    if (command == QLatin1String("add-admin") && args.size() == 4)
        return addAdmin(args[1], args[2], args[3]);
    if (command == QLatin1String("first-run") && args.size() == 1)
        return firstRun();
    if (command == QLatin1String("settings") && args.size() == 1) {
        std::printf("%s\n", qPrintable(shell::settingsFilePath()));
        return 0;
    }
    return usage();
}
