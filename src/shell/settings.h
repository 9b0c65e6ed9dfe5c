#pragma once
// The program's settings, kept in an INI file at the platform's configuration
// location (on Linux ~/.config/Kestrum/kestrum.ini). A missing file or key gives
// the working defaults of the embedded database.

#include <QString>

namespace shell {

struct Settings {
    // Database: driver QSQLITE (embedded), QPSQL (the lab's shared server) or QODBC
    // (SQL Server through FreeTDS).
    QString driver = QStringLiteral("QSQLITE");
    QString serverAddress;         // host name or address of the database server
    int port = 0;                  // 0: the driver's default port
    QString databaseName = QStringLiteral("exam_AdvancedAlgebra");
    QString databaseUser;
    QString databasePassword;      // never logged or shown
    QString sqliteFile;            // empty: <data folder>/exam_AdvancedAlgebra.sqlite
    QString odbcDriver = QStringLiteral("FreeTDS");

    // The three web pages of the home windows.
    QString webQuestions;          // online questions and answers
    QString webLearning;           // online learning
    QString webHelp;               // online help

    // The unrestricted administrator, who sees and creates every id.
    QString unrestrictedAdminId = QStringLiteral("admin");
    // The account allowed to modify and delete administrators (an account id).
    QString privilegedUserId = QStringLiteral("admin");

    // Path of the embedded database file actually used.
    QString sqlitePath() const;
};

// The one settings instance, read from the INI file on first use.
Settings &settings();
// Reads the INI file at path (or the standard location when empty) into settings().
void loadSettings(const QString &path = QString());
// Writes settings() to the INI file (used by the setup tool).
void saveSettings(const QString &path = QString());
QString settingsFilePath();

} // namespace shell
