/*
 * Keeps one Settings object for the whole program and moves it to and from an INI file. The first
 * call of settings() loads the file from the standard location, unless loadSettings has already
 * run with a path of its own. Loading and saving use the same groups and keys, so a key renamed in
 * one of them has to be renamed in the other, or its saved value is read back as the default.
 */
#include "shell/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace shell {

namespace {
bool loaded = false;
Settings &instance()
{
    static Settings s;
    return s;
}
} // namespace

// An explicit file wins; otherwise the name is built from databaseName, so changing the catalog
// also changes which embedded file is used.
QString Settings::sqlitePath() const
{
    if (!sqliteFile.isEmpty())
        return sqliteFile;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // SQLite can create a missing database file but not a missing folder, so the folder is made
    // here.
    QDir().mkpath(dir);
    return dir + QStringLiteral("/") + databaseName + QStringLiteral(".sqlite");
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/kestrum.ini");
}

Settings &settings()
{
    if (!loaded)
        loadSettings();
    return instance();
}

void loadSettings(const QString &path)
{
    // Set even if the file is missing, so that a later settings() call does not read the standard
    // file over values loaded from another path.
    loaded = true;
    // Fallbacks come from a fresh object, not from s: on a second load, a key missing from the new
    // file returns to its default instead of keeping the earlier value.
    Settings defaults;
    QSettings ini(path.isEmpty() ? settingsFilePath() : path, QSettings::IniFormat);
    Settings &s = instance();
    ini.beginGroup(QStringLiteral("Database"));
    s.driver = ini.value(QStringLiteral("Driver"), defaults.driver).toString();
    s.serverAddress = ini.value(QStringLiteral("Server"), defaults.serverAddress).toString();
    // Text that is not a number becomes 0, which selects the driver's default port.
    s.port = ini.value(QStringLiteral("Port"), defaults.port).toInt();
    s.databaseName = ini.value(QStringLiteral("Catalog"), defaults.databaseName).toString();
    s.databaseUser = ini.value(QStringLiteral("User"), defaults.databaseUser).toString();
    s.databasePassword = ini.value(QStringLiteral("Password"), defaults.databasePassword).toString();
    s.sqliteFile = ini.value(QStringLiteral("SqliteFile"), defaults.sqliteFile).toString();
    s.odbcDriver = ini.value(QStringLiteral("OdbcDriver"), defaults.odbcDriver).toString();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Web"));
    s.webQuestions = ini.value(QStringLiteral("Questions"), defaults.webQuestions).toString();
    s.webLearning = ini.value(QStringLiteral("Learning"), defaults.webLearning).toString();
    s.webHelp = ini.value(QStringLiteral("Help"), defaults.webHelp).toString();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Administration"));
    s.unrestrictedAdminId = ini.value(QStringLiteral("UnrestrictedAdminId"), defaults.unrestrictedAdminId).toString();
    s.privilegedUserId = ini.value(QStringLiteral("PrivilegedUserId"), defaults.privilegedUserId).toString();
    ini.endGroup();
}

void saveSettings(const QString &path)
{
    // Takes the object as it stands, without loading first; before any load it holds only the
    // defaults.
    const Settings &s = instance();
    QSettings ini(path.isEmpty() ? settingsFilePath() : path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    ini.setValue(QStringLiteral("Driver"), s.driver);
    ini.setValue(QStringLiteral("Server"), s.serverAddress);
    ini.setValue(QStringLiteral("Port"), s.port);
    ini.setValue(QStringLiteral("Catalog"), s.databaseName);
    ini.setValue(QStringLiteral("User"), s.databaseUser);
    ini.setValue(QStringLiteral("Password"), s.databasePassword);
    ini.setValue(QStringLiteral("SqliteFile"), s.sqliteFile);
    ini.setValue(QStringLiteral("OdbcDriver"), s.odbcDriver);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Web"));
    ini.setValue(QStringLiteral("Questions"), s.webQuestions);
    ini.setValue(QStringLiteral("Learning"), s.webLearning);
    ini.setValue(QStringLiteral("Help"), s.webHelp);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Administration"));
    ini.setValue(QStringLiteral("UnrestrictedAdminId"), s.unrestrictedAdminId);
    ini.setValue(QStringLiteral("PrivilegedUserId"), s.privilegedUserId);
    ini.endGroup();
    // Writes the file now, not when ini is destroyed, so that it exists when its permissions are
    // set.
    ini.sync();
    // The file holds the database password: keep it readable by its owner only.
    QFile::setPermissions(ini.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace shell
