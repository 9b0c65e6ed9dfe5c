#pragma once
// The program's settings, kept in INI files. The per-user file
// (~/.config/kestrum/kestrum.ini) serves a single machine. In a lab the system-wide
// file (/etc/kestrum/kestrum.ini, owned by root) holds the database login and the
// administration ids: when it exists, its [Database] and [Administration] sections are
// the only ones read, so that no user can grant himself rights or point the program
// at another database by editing his own file. A missing file or key gives the
// working defaults of the embedded database.
//
// A file that holds a database password but can be read by other users is not used,
// nor is a system-wide file that exists but cannot be read (its folder closed to the
// user, say): the program says so at start and ends (see reportRefusedSettingsFiles).

#include <QString>
#include <QStringList>

namespace data {

struct Settings {
    // Database: driver QSQLITE (embedded), QPSQL (the lab's shared server) or QODBC
    // (SQL Server through FreeTDS).
    QString driver = QStringLiteral("QSQLITE");
    QString serverAddress; // host name or address of the database server
    int port = 0;          // 0: the driver's default port
    QString databaseName = QStringLiteral("exam_AdvancedAlgebra");
    QString databaseUser;
    QString databasePassword; // never logged or shown
    QString sqliteFile;       // empty: <data folder>/exam_AdvancedAlgebra.sqlite
    QString odbcDriver = QStringLiteral("FreeTDS");
    // Seconds to wait for the server when connecting: short, so that a login against
    // an unreachable server answers soon.
    int connectTimeout = 5;
    // Milliseconds an SQLite writer waits for another program's write to finish.
    int busyTimeoutMs = 30000;

    // The three web pages of the home windows.
    QString webQuestions; // online questions and answers
    QString webLearning;  // online learning
    QString webHelp;      // online help

    // The unrestricted administrator, who sees and creates every id.
    QString unrestrictedAdminId = QStringLiteral("admin");
    // The account allowed to modify and delete administrators (an account id).
    QString privilegedUserId = QStringLiteral("admin");

    // Path of the embedded database file actually used.
    QString sqlitePath() const;
};

// The one settings instance, read from the INI files on first use.
Settings &settings();
// Reads the per-user INI file at path (or the standard location when empty) and the
// system-wide file into settings().
void loadSettings(const QString &path = QString());
// Writes settings() to the per-user INI file, readable by its owner only (used by the
// setup tool).
void saveSettings(const QString &path = QString());
// The per-user file.
QString settingsFilePath();
// The system-wide file: /etc/kestrum/kestrum.ini.
QString systemSettingsFilePath();

// What the program can tell of a settings file: absent (nothing at its path), readable,
// or unreachable (a folder on the way that may not be searched, a file that may not be
// read, or something other than a file at its path). An unreachable system-wide file
// is refused, never taken as absent.
enum class SettingsFileState { Absent, Readable, Unreachable };
SettingsFileState settingsFileState(const QString &path);
// The file whose [Database] and [Administration] are in use: the system-wide file
// unless it is absent, else the per-user one.
QString settingsFileInUse();

// The files the last loadSettings refused to use: they hold a database password and
// can be read by others (the per-user file by its group or by anyone; the system-wide
// file, which the lab's users must be able to read through their group, by anyone).
QStringList refusedSettingsFiles();
// The warning for one refused file.
QString refusedSettingsMessage(const QString &file);
// Shows the warning for every refused file (a message box titled "提示" each); false
// when there was any, and the program then ends.
bool reportRefusedSettingsFiles();

// Tests only: the system-wide file is read from path instead (empty: the real one).
// Deliberately not a setting or an environment variable, which a user could set.
void setSystemSettingsPathForTests(const QString &path);

} // namespace data
