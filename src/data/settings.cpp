#include "data/settings.h"

#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {
bool loaded = false;
QString systemPathForTests;
QStringList refused;

Settings &instance()
{
    static Settings s;
    return s;
}

const QString databaseGroup = QStringLiteral("Database");
const QString webGroup = QStringLiteral("Web");
const QString administrationGroup = QStringLiteral("Administration");

void readDatabase(QSettings &ini, Settings &s)
{
    const Settings defaults;
    ini.beginGroup(databaseGroup);
    s.driver = ini.value(QStringLiteral("Driver"), defaults.driver).toString();
    s.serverAddress = ini.value(QStringLiteral("Server"), defaults.serverAddress).toString();
    s.port = ini.value(QStringLiteral("Port"), defaults.port).toInt();
    s.databaseName = ini.value(QStringLiteral("Catalog"), defaults.databaseName).toString();
    s.databaseUser = ini.value(QStringLiteral("User"), defaults.databaseUser).toString();
    s.databasePassword = ini.value(QStringLiteral("Password"), defaults.databasePassword).toString();
    s.sqliteFile = ini.value(QStringLiteral("SqliteFile"), defaults.sqliteFile).toString();
    s.odbcDriver = ini.value(QStringLiteral("OdbcDriver"), defaults.odbcDriver).toString();
    bool ok = false;
    const int timeout = ini.value(QStringLiteral("ConnectTimeout"), defaults.connectTimeout).toInt(&ok);
    s.connectTimeout = ok && timeout > 0 ? timeout : defaults.connectTimeout;
    const int busy = ini.value(QStringLiteral("BusyTimeoutMs"), defaults.busyTimeoutMs).toInt(&ok);
    s.busyTimeoutMs = ok && busy >= 0 ? busy : defaults.busyTimeoutMs;
    ini.endGroup();
}

void readAdministration(QSettings &ini, Settings &s)
{
    const Settings defaults;
    ini.beginGroup(administrationGroup);
    s.unrestrictedAdminId = ini.value(QStringLiteral("UnrestrictedAdminId"), defaults.unrestrictedAdminId).toString();
    s.privilegedUserId = ini.value(QStringLiteral("PrivilegedUserId"), defaults.privilegedUserId).toString();
    ini.endGroup();
}

// Only the keys the file has: the system-wide file may leave the pages to the user's.
void readWeb(QSettings &ini, Settings &s)
{
    ini.beginGroup(webGroup);
    s.webQuestions = ini.value(QStringLiteral("Questions"), s.webQuestions).toString();
    s.webLearning = ini.value(QStringLiteral("Learning"), s.webLearning).toString();
    s.webHelp = ini.value(QStringLiteral("Help"), s.webHelp).toString();
    ini.endGroup();
}

// Creates the folder, and every missing folder above it, for its owner alone (0700
// whatever the umask). An existing folder is tightened only when asked: the program's
// own folders are, a folder a caller names is not.
void makeOwnersFolder(const QString &folder, bool tightenExisting)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    for (QString f = absolute; !QFileInfo::exists(f); f = QFileInfo(f).path()) {
        missing.prepend(f);
        if (f == QFileInfo(f).path())
            break;
    }
    for (const QString &f : missing) {
        const QByteArray native = QFile::encodeName(f);
        // mkdir takes the umask away from the mode; the folder is set exactly after.
        if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST)
            ::chmod(native.constData(), 0700);
    }
    if (tightenExisting)
        ::chmod(QFile::encodeName(absolute).constData(), 0700);
}

// A file holding a database password that others can read gives the lab's database
// login to every user of the machine.
bool exposesPassword(const QString &path, QFileDevice::Permissions forbidden)
{
    QSettings ini(path, QSettings::IniFormat);
    if (ini.value(QStringLiteral("Database/Password")).toString().isEmpty())
        return false;
    return (QFile::permissions(path) & forbidden) != 0;
}
} // namespace

SettingsFileState settingsFileState(const QString &path)
{
    // Only a file that is plainly not there is absent. One whose folder may not be
    // searched, or that may not be read, exists for all the program can tell: taking
    // it as absent would send a lab machine to a catalog and rights of its own.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? SettingsFileState::Absent : SettingsFileState::Unreachable;
    if (!S_ISREG(st.st_mode))
        return SettingsFileState::Unreachable;
    return ::access(native.constData(), R_OK) == 0 ? SettingsFileState::Readable : SettingsFileState::Unreachable;
}

QString Settings::sqlitePath() const
{
    if (!sqliteFile.isEmpty())
        return sqliteFile;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The catalog holds password hashes and every score: its folder is its owner's.
    makeOwnersFolder(dir, true);
    return dir + QStringLiteral("/") + databaseName + QStringLiteral(".sqlite");
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/kestrum.ini");
}

QString systemSettingsFilePath()
{
    return systemPathForTests.isEmpty() ? QStringLiteral("/etc/kestrum/kestrum.ini") : systemPathForTests;
}

void setSystemSettingsPathForTests(const QString &path) { systemPathForTests = path; }

Settings &settings()
{
    if (!loaded)
        loadSettings();
    return instance();
}

void loadSettings(const QString &path)
{
    loaded = true;
    refused.clear();
    const QString userPath = path.isEmpty() ? settingsFilePath() : path;
    const QString systemPath = systemSettingsFilePath();
    const SettingsFileState systemState = settingsFileState(systemPath);
    const bool systemExists = systemState != SettingsFileState::Absent;

    Settings s;
    if (QFileInfo(userPath).isFile()) {
        if (exposesPassword(userPath, QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
            refused << userPath;
        } else {
            QSettings ini(userPath, QSettings::IniFormat);
            if (!systemExists) {
                readDatabase(ini, s);
                readAdministration(ini, s);
            }
            readWeb(ini, s);
        }
    }
    if (systemExists) {
        if (systemState != SettingsFileState::Readable || exposesPassword(systemPath, QFileDevice::ReadOther)) {
            refused << systemPath;
        } else {
            QSettings ini(systemPath, QSettings::IniFormat);
            readDatabase(ini, s);
            readAdministration(ini, s);
            readWeb(ini, s);
        }
    }
    instance() = s;
}

QStringList refusedSettingsFiles() { return refused; }

QString settingsFileInUse()
{
    return settingsFileState(systemSettingsFilePath()) == SettingsFileState::Absent ? settingsFilePath()
                                                                                    : systemSettingsFilePath();
}

QString refusedSettingsMessage(const QString &file)
{
    // The system-wide file must be read; one that cannot be would leave the program on
    // a database and rights other than the lab's.
    if (settingsFileState(file) != SettingsFileState::Readable)
        return QStringLiteral("无法读取配置文件 %1，程序不能启动，请与管理员联系！").arg(file);
    // The system-wide file is read by the lab's users through their group; the
    // per-user file by its owner alone.
    const QString fix = file == systemSettingsFilePath() ? QStringLiteral("chmod 640") : QStringLiteral("chmod 600");
    return QStringLiteral("配置文件 %1 中保存有数据库密码，但其他用户也能读取它，程序不使用该文件。\n"
                          "请收紧它的权限（%2）后再启动。")
        .arg(file, fix);
}

bool reportRefusedSettingsFiles()
{
    for (const QString &file : refused)
        platform::msgBox(refusedSettingsMessage(file), platform::MsgExclamation, QStringLiteral("提示"));
    return refused.isEmpty();
}

void saveSettings(const QString &path)
{
    const Settings &s = instance();
    const QString file = path.isEmpty() ? settingsFilePath() : path;
    // The file holds the database password: it is created readable by its owner only,
    // before anything is written into it, in a folder of its owner's (the program's own
    // folder, ~/.config/kestrum, is its owner's even when it was made before).
    makeOwnersFolder(QFileInfo(file).absolutePath(), file == settingsFilePath());
    {
        QFile create(file);
        if (!create.exists() && create.open(QIODevice::WriteOnly))
            create.close();
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(databaseGroup);
    ini.setValue(QStringLiteral("Driver"), s.driver);
    ini.setValue(QStringLiteral("Server"), s.serverAddress);
    ini.setValue(QStringLiteral("Port"), s.port);
    ini.setValue(QStringLiteral("Catalog"), s.databaseName);
    ini.setValue(QStringLiteral("User"), s.databaseUser);
    ini.setValue(QStringLiteral("Password"), s.databasePassword);
    ini.setValue(QStringLiteral("SqliteFile"), s.sqliteFile);
    ini.setValue(QStringLiteral("OdbcDriver"), s.odbcDriver);
    ini.setValue(QStringLiteral("ConnectTimeout"), s.connectTimeout);
    ini.endGroup();
    ini.beginGroup(webGroup);
    ini.setValue(QStringLiteral("Questions"), s.webQuestions);
    ini.setValue(QStringLiteral("Learning"), s.webLearning);
    ini.setValue(QStringLiteral("Help"), s.webHelp);
    ini.endGroup();
    ini.beginGroup(administrationGroup);
    ini.setValue(QStringLiteral("UnrestrictedAdminId"), s.unrestrictedAdminId);
    ini.setValue(QStringLiteral("PrivilegedUserId"), s.privilegedUserId);
    ini.endGroup();
    ini.sync();
    QFile::setPermissions(ini.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace data
