// kestrum-admin: installation tooling for a Kestrum catalog.
//
//   kestrum-admin init                      create the missing tables on the configured
//                                           database, give a table an upgrade added the
//                                           rights the lab's roles hold on the others,
//                                           and check an existing catalog
//   kestrum-admin add-admin ID NAME LEVEL   add an administrator (level 1 or 2); the
//                                           password is read from standard input; the
//                                           texts are refused as the account form
//                                           refuses them
//   kestrum-admin first-run                 on an empty catalog: create the tables and the
//                                           unrestricted administrator with a random
//                                           password, printed once; on a catalog that has
//                                           it, say so and change nothing
//   kestrum-admin reset-password ID         give the account a new password, read from
//                                           standard input
//   kestrum-admin set-level ID LEVEL        give the account level 0 (student), 1
//                                           (administrator) or 2 (super administrator)
//   kestrum-admin settings                  print where the settings files are
//
// The account commands (add-admin, reset-password, set-level) run for root, for a user
// who may write the settings file in use (the system-wide one when it exists, else his
// own), or for anyone who first gives the unrestricted administrator's password: it is
// then the first line of standard input, before a new password. A lab user who can
// only read the system-wide file can neither promote himself nor take over an account.
// init and first-run run only for root or a user who may write the settings file in
// use: no password opens them.

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include <termios.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kestrum-admin init | add-admin ID NAME LEVEL | first-run | reset-password ID |\n"
                         "                     set-level ID LEVEL | settings\n"
                         "add-admin, reset-password and set-level run for root, for a user who may write the\n"
                         "settings file in use, or with the unrestricted administrator's password (asked for;\n"
                         "from a pipe, the first line of standard input); init and first-run run only for\n"
                         "root or a user who may write the settings file in use\n");
    return 2;
}

// The account commands need the tables of accounts and results only: a catalog that
// lacks a table added by a later version (which a lab's client role may not create;
// init adds it) serves them all the same.
bool accountTablesExist()
{
    const QStringList tables = data::allTableNames();
    return std::all_of(tables.begin(), tables.end(), [](const QString &table) {
        const std::optional<data::TableAccess> access = data::AccessTo(table);
        return access && access->exists;
    });
}

bool connectAndCreate(bool setup = false)
{
    data::OpenConnection(data::CatalogFile::CreateIfMissing);
    if (!data::IsConnectionOpen()) {
        std::fprintf(stderr, "kestrum-admin: cannot open the database: %s\n", qPrintable(data::LastDatabaseError()));
        return false;
    }
    if (!data::CreateSchema() && (setup || !accountTablesExist())) {
        std::fprintf(stderr, "kestrum-admin: cannot create the tables: %s\n", qPrintable(data::LastDatabaseError()));
        return false;
    }
    return true;
}

// The next line of standard input without its line end. On a terminal the prompt is
// shown and what is typed is not echoed.
QString readSecretLine(const char *prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    termios saved{};
    if (terminal && ::tcgetattr(STDIN_FILENO, &saved) == 0) {
        std::fprintf(stderr, "%s", prompt);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fprintf(stderr, "\n");
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

// A refusal of the rules every account creation follows, in the tool's words; nothing
// is stored.
int refuse(const data::AccountTextRefusal &refusal)
{
    const char *const fields[] = {"id", "name", "password (on standard input)", "department", "class"};
    const QString field = QString::fromLatin1(fields[static_cast<int>(refusal.field)]);
    QString why;
    switch (refusal.fault) {
    case data::AccountTextFault::Empty:
        why = QStringLiteral("the %1 is empty").arg(field);
        break;
    case data::AccountTextFault::TooLong:
        why = QStringLiteral("the %1 is longer than %2 characters, the width of its column")
                  .arg(field)
                  .arg(data::accountFieldWidth(refusal.field));
        break;
    case data::AccountTextFault::Invisible:
        why = QStringLiteral("the %1 holds a control or invisible character (a zero-width one, for instance), "
                             "which nobody can type at the login")
                  .arg(field);
        break;
    case data::AccountTextFault::FullWidth:
        why = QStringLiteral("the %1 holds a full-width character (\"１２\" reads as 12 but is another id, which "
                             "nobody finds by typing 12)")
                  .arg(field);
        break;
    }
    std::fprintf(stderr, "kestrum-admin: %s (the account form says \"%s\"); nothing was stored\n", qPrintable(why),
                 qPrintable(data::accountTextRefusalMessage(refusal)));
    return 2;
}

// A new password from standard input, by the rule of the login: the blanks (U+0020)
// around it dropped; refused when empty or when it holds a control or format character.
std::optional<QString> readNewPassword()
{
    const QString typed = readSecretLine("new password: ");
    if (const auto refusal = data::NewAccountTextRefusal({{data::AccountField::Password, typed}})) {
        refuse(*refusal);
        return std::nullopt;
    }
    return data::CredentialText(typed);
}

// The id of an existing account given on the command line, by the rule of the login:
// the blanks around it (U+0020 and U+3000) dropped, refused when nothing remains or
// when it holds a control or format character. The rules of a new id (its width, no
// full-width character) are not asked of it: the account an older catalog holds under
// such an id is still found, as the login finds it.
std::optional<QString> accountId(const QString &typed)
{
    const QString id = data::TrimAccountText(typed);
    if (id.isEmpty()) {
        std::fprintf(stderr, "kestrum-admin: the id is empty; nothing was stored\n");
        return std::nullopt;
    }
    if (data::HasInvisibleCharacter(id)) {
        std::fprintf(stderr, "kestrum-admin: the id holds a control or invisible character, which nobody can type "
                             "at the login; nothing was stored\n");
        return std::nullopt;
    }
    return id;
}

// init: creates what is missing and says what is wrong with what exists.
int init()
{
    if (!connectAndCreate(true))
        return 1;
    // After an upgrade: a table this version added gets the rights that the lab's roles
    // hold on the other tables, or the operator is told the statements that give them.
    const data::RightsRepair rights = data::GrantRightsOfOtherTables();
    for (const QString &grant : rights.granted)
        std::printf("granted as on the other tables: %s\n", qPrintable(grant));
    if (!rights.error.isEmpty())
        std::fprintf(stderr, "kestrum-admin: error: the rights on the tables cannot be read: %s\n",
                     qPrintable(rights.error));
    if (!rights.refused.isEmpty()) {
        std::fprintf(stderr, "kestrum-admin: error: this database role may not grant the rights that other roles "
                             "hold on the other tables; the tables' owner (or a superuser) runs:\n");
        for (const QString &grant : rights.refused)
            std::fprintf(stderr, "  %s\n", qPrintable(grant));
    }
    const data::CatalogCheck check = data::CheckCatalog();
    for (const QString &warning : check.warnings)
        std::fprintf(stderr, "kestrum-admin: warning: %s\n", qPrintable(warning));
    for (const QString &error : check.errors)
        std::fprintf(stderr, "kestrum-admin: error: %s\n", qPrintable(error));
    if (!check.errors.isEmpty() || !rights.error.isEmpty() || !rights.refused.isEmpty()) {
        std::fprintf(stderr, "kestrum-admin: the catalog needs repair before Kestrum can use it\n");
        return 1;
    }
    std::printf("the catalog is complete\n");
    return 0;
}

int reportUpdate(data::AccountUpdate result, const QString &id, const char *done)
{
    switch (result) {
    case data::AccountUpdate::Done:
        std::printf("%s %s\n", done, qPrintable(id));
        return 0;
    case data::AccountUpdate::NoAccount:
        std::fprintf(stderr, "kestrum-admin: there is no account %s\n", qPrintable(id));
        return 1;
    case data::AccountUpdate::MayBeDone:
        std::fprintf(stderr,
                     "kestrum-admin: the answer of the database was lost; the change to %s may have been "
                     "stored (run the command again once the database answers)\n",
                     qPrintable(id));
        return 1;
    case data::AccountUpdate::Failed:
        break;
    }
    std::fprintf(stderr, "kestrum-admin: nothing was stored: %s\n", qPrintable(data::LastDatabaseError()));
    return 1;
}

int resetPassword(const QString &idText)
{
    const std::optional<QString> id = accountId(idText);
    if (!id)
        return 2;
    const std::optional<QString> password = readNewPassword();
    if (!password)
        return 2;
    if (!connectAndCreate())
        return 1;
    return reportUpdate(data::ResetAccountPassword(*id, *password), *id, "new password stored for");
}

int setLevel(const QString &idText, const QString &levelText)
{
    bool ok = false;
    const int level = levelText.toInt(&ok);
    if (!ok || level < 0 || level > 2) {
        std::fprintf(stderr, "kestrum-admin: LEVEL is 0 (student), 1 (administrator) or 2 (super administrator)\n");
        return 2;
    }
    const std::optional<QString> checkedId = accountId(idText);
    if (!checkedId)
        return 2;
    const QString id = *checkedId;
    if (!connectAndCreate())
        return 1;
    const std::optional<data::AccountLookup> account = data::LookUpAccount(id);
    if (!account) {
        std::fprintf(stderr, "kestrum-admin: cannot read the account: %s\n", qPrintable(data::LastDatabaseError()));
        return 1;
    }
    if (!account->found)
        return reportUpdate(data::AccountUpdate::NoAccount, id, "");
    const QString refusal = data::AccountChangeRefusal(id, account->level, level);
    if (!refusal.isEmpty()) {
        std::fprintf(stderr,
                     "kestrum-admin: %s (the unrestricted administrator is the account named by "
                     "UnrestrictedAdminId in the settings)\n",
                     qPrintable(refusal));
        return 1;
    }
    return reportUpdate(data::SetAccountLevel(id, level), id,
                        qPrintable(QStringLiteral("level %1 stored for").arg(level)));
}

int addAdmin(const QString &idText, const QString &nameText, const QString &levelText)
{
    bool ok = false;
    const int level = levelText.toInt(&ok);
    if (!ok || (level != 1 && level != 2)) {
        std::fprintf(stderr, "kestrum-admin: LEVEL is 1 (administrator) or 2 (super administrator)\n");
        return 2;
    }
    // The rules of the account form, on every driver, before the password is asked
    // for; the tool gives an administrator no department or class.
    if (const auto refusal =
            data::NewAccountTextRefusal({{data::AccountField::Id, idText}, {data::AccountField::Name, nameText}}))
        return refuse(*refusal);
    const std::optional<QString> password = readNewPassword();
    if (!password)
        return 2;
    const QString id = *data::AccountText(idText);
    if (!connectAndCreate())
        return 1;
    switch (data::CreateAccount({id, *data::AccountText(nameText), *password, {}, {}, level})) {
    case data::CreateAccountResult::Created:
        std::printf("added %s\n", qPrintable(id));
        return 0;
    case data::CreateAccountResult::Exists:
        std::fprintf(stderr, "kestrum-admin: the account %s exists already\n", qPrintable(id));
        return 1;
    case data::CreateAccountResult::MayBeCreated:
        std::fprintf(stderr,
                     "kestrum-admin: the answer of the database was lost; the account %s may have been stored "
                     "(run the command again once the database answers: it says whether the account exists)\n",
                     qPrintable(id));
        return 1;
    case data::CreateAccountResult::Failed:
        break;
    }
    std::fprintf(stderr, "kestrum-admin: the account was not stored: %s\n", qPrintable(data::LastDatabaseError()));
    return 1;
}

// Whether this user may run the account commands without more, and the setup commands
// at all: root, or a user who may write the settings file in use (who could point the
// program at a catalog of his own anyway). A per-user file not yet written is its
// user's to write.
bool mayRunAccountCommands()
{
    if (::geteuid() == 0)
        return true;
    const QString file = data::settingsFileInUse();
    if (file == data::settingsFilePath() && !QFile::exists(file))
        return true;
    return ::access(QFile::encodeName(file).constData(), W_OK) == 0;
}

// Anyone else proves he is the unrestricted administrator by its password, the first
// line of standard input. The refusal does not tell whether the account exists.
bool unrestrictedAdministratorProven()
{
    const QString adminId = data::settings().unrestrictedAdminId;
    const QString file = data::settingsFileInUse();
    const auto refuse = [&] {
        std::fprintf(stderr,
                     "kestrum-admin: refused: the account commands run only for root, for a user who may write %s, "
                     "or with the password of the unrestricted administrator (%s)\n",
                     qPrintable(file), qPrintable(adminId));
        return false;
    };
    const QString password = data::CredentialText(
        readSecretLine(qPrintable(QStringLiteral("password of the unrestricted administrator (%1): ").arg(adminId))));
    if (password.isEmpty() || data::HasInvisibleCharacter(password) || adminId.isEmpty()) {
        data::VerifyAgainstDummyHash(password);
        return refuse();
    }
    data::OpenConnection();
    if (!data::IsConnectionOpen()) {
        std::fprintf(stderr, "kestrum-admin: cannot open the database: %s\n", qPrintable(data::LastDatabaseError()));
        return false;
    }
    if (!data::OpenRecordset(QStringLiteral("SELECT Pwd, Ifadmin FROM user_info WHERE UserID = ?"), {adminId})) {
        std::fprintf(stderr, "kestrum-admin: cannot read the accounts: %s\n", qPrintable(data::LastDatabaseError()));
        return false;
    }
    data::Recordset &rs = data::DbRecordset();
    bool proven = false;
    if (rs.eof()) {
        data::VerifyAgainstDummyHash(password);
    } else {
        const bool matches =
            data::VerifyPassword(rs.text(QStringLiteral("Pwd")), password) != data::PasswordCheck::Mismatch;
        proven = matches && rs.integer(QStringLiteral("Ifadmin")) == 2;
    }
    rs.close();
    return proven || refuse();
}

int firstRun()
{
    const QString id = data::settings().unrestrictedAdminId;
    if (id.isEmpty()) {
        std::fprintf(stderr, "kestrum-admin: UnrestrictedAdminId is empty in %s; nothing was done\n",
                     qPrintable(data::settingsFileInUse()));
        return 1;
    }
    // On a machine of its own (no system-wide file) the user gets a settings file with
    // the defaults to edit, holding no password. In a lab the system-wide file holds the
    // database login, and nothing of it is copied into anyone's own file.
    if (data::settingsFileInUse() == data::settingsFilePath() && !QFile::exists(data::settingsFilePath())) {
        data::Settings &s = data::settings();
        const QString password = std::exchange(s.databasePassword, QString());
        data::saveSettings();
        s.databasePassword = password;
    }
    if (!connectAndCreate(true))
        return 1;
    const std::optional<data::AccountLookup> admin = data::LookUpAccount(id);
    if (!admin || !data::OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info"))) {
        std::fprintf(stderr, "kestrum-admin: cannot read the accounts: %s\n", qPrintable(data::LastDatabaseError()));
        return 1;
    }
    const int accounts = data::DbRecordset().field(0).toInt();
    data::DbRecordset().close();
    // An existing catalog is left as it is, and the operator is told why.
    if (admin->found) {
        std::printf("The unrestricted administrator %s exists already; nothing was changed.\n"
                    "(kestrum-admin reset-password %s gives it a new password.)\n",
                    qPrintable(id), qPrintable(id));
        return 0;
    }
    if (accounts > 0) {
        std::printf("The catalog holds %d accounts but not the unrestricted administrator %s; nothing was changed.\n"
                    "(kestrum-admin add-admin %s NAME 2 adds it.)\n",
                    accounts, qPrintable(id), qPrintable(id));
        return 0;
    }
    // The id the settings name is a new account's id like any other.
    if (const auto refusal = data::NewAccountTextRefusal({{data::AccountField::Id, id}})) {
        std::fprintf(stderr, "kestrum-admin: UnrestrictedAdminId in %s cannot be given to an account\n",
                     qPrintable(data::settingsFileInUse()));
        refuse(*refusal);
        return 1;
    }
    const QString password = data::RandomPassword();
    const data::CreateAccountResult created = data::CreateAccount({id, QStringLiteral("管理员"), password, {}, {}, 2});
    if (created == data::CreateAccountResult::MayBeCreated) {
        // Its password is shown only with a certain success; reset-password gives one.
        std::fprintf(stderr,
                     "kestrum-admin: the answer of the database was lost; the first administrator may have been "
                     "stored. Once the database answers, run first-run again; if it says that the administrator "
                     "exists, give it a password with: kestrum-admin reset-password %s\n",
                     qPrintable(id));
        return 1;
    }
    if (created != data::CreateAccountResult::Created) {
        std::fprintf(stderr, "kestrum-admin: cannot create the first administrator: %s\n",
                     qPrintable(data::LastDatabaseError()));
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
#ifdef KESTRUM_ADMIN_FOR_TESTS
    // The tests' build of the tool only (never installed): the system-wide file of a
    // test, so that a test can play a lab without touching /etc.
    if (const QByteArray path = qgetenv("KESTRUM_TEST_SYSTEM_SETTINGS"); !path.isEmpty())
        data::setSystemSettingsPathForTests(QFile::decodeName(path));
#endif
    data::loadSettings();
    if (!data::refusedSettingsFiles().isEmpty()) {
        for (const QString &file : data::refusedSettingsFiles()) {
            if (data::settingsFileState(file) != data::SettingsFileState::Readable)
                std::fprintf(stderr,
                             "kestrum-admin: %s exists but cannot be read (its folder or the file is closed "
                             "to this user, or it is not a file); nothing is done\n",
                             qPrintable(file));
            else
                std::fprintf(stderr,
                             "kestrum-admin: %s holds a database password but other users can read it; it is "
                             "not used (chmod 600, or 640 for the system-wide file)\n",
                             qPrintable(file));
        }
        return 1;
    }
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args[0];
    const bool accountCommand = (command == QLatin1String("reset-password") && args.size() == 2)
                                || (command == QLatin1String("set-level") && args.size() == 3)
                                || (command == QLatin1String("add-admin") && args.size() == 4);
    if (accountCommand && !mayRunAccountCommands() && !unrestrictedAdministratorProven())
        return 1;
    // Setting up a catalog is the operator's: first-run prints the unrestricted
    // administrator's password. No password opens them; a user who may only read the
    // lab's file is refused before anything is read from the database.
    const bool setupCommand =
        (command == QLatin1String("init") || command == QLatin1String("first-run")) && args.size() == 1;
    if (setupCommand && !mayRunAccountCommands()) {
        std::fprintf(stderr,
                     "kestrum-admin: refused: %s runs only for root or for a user who may write %s (the operator "
                     "who set the catalog up)\n",
                     qPrintable(command), qPrintable(data::settingsFileInUse()));
        return 1;
    }
    if (command == QLatin1String("init") && args.size() == 1)
        return init();
    if (command == QLatin1String("reset-password") && args.size() == 2)
        return resetPassword(args[1]);
    if (command == QLatin1String("set-level") && args.size() == 3)
        return setLevel(args[1], args[2]);
    if (command == QLatin1String("add-admin") && args.size() == 4)
        return addAdmin(args[1], args[2], args[3]);
    if (command == QLatin1String("first-run") && args.size() == 1)
        return firstRun();
    if (command == QLatin1String("settings") && args.size() == 1) {
        const bool systemInUse =
            data::settingsFileState(data::systemSettingsFilePath()) != data::SettingsFileState::Absent;
        std::printf("per-user:    %s\nsystem-wide: %s%s\n", qPrintable(data::settingsFilePath()),
                    qPrintable(data::systemSettingsFilePath()),
                    systemInUse ? " (in use: its [Database] and [Administration] win)" : " (absent)");
        return 0;
    }
    return usage();
}
