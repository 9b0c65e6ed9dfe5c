/*
 * Writes small settings files into a temporary folder, loads or saves them, and checks the global
 * settings(), the list of refused files and the file modes. Two files take part: the user's,
 * passed to loadSettings, and the system's, whose path is redirected by the fixture and which
 * takes precedence for the database and administration sections. The later tests go on to the
 * catalog, opening it with those settings to see who may read its file and which values are
 * refused. Settings and connection are global, so a changed setting takes effect only after
 * ResetConnection, and TearDown puts both back.
 */
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace data;

namespace {

// Gives each test its own folder and two paths in it. Neither file exists until a test writes it,
// so a missing system file is the starting point.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        userFile = dir.filePath(QStringLiteral("user.ini"));
        systemFile = dir.filePath(QStringLiteral("system.ini"));
        // Points the program at the test's path, so that a settings file installed on the machine
        // cannot influence the results.
        setSystemSettingsPathForTests(systemFile);
    }
    void TearDown() override
    {
        setSystemSettingsPathForTests(QString());
        // The connection is closed before the folder goes: dir is a member and is removed only
        // after TearDown, together with an SQLite file that may be in it.
        ResetConnection();
        settings() = Settings();
    }
    static void write(const QString &file, const QStringList &lines, QFileDevice::Permissions permissions)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
        f.close();
        // The mode is set explicitly after writing, so the umask of whoever runs the tests does
        // not matter.
        ASSERT_TRUE(QFile::setPermissions(file, permissions));
    }

    static constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions groupReadable = ownerOnly | QFileDevice::ReadGroup;
    static constexpr QFileDevice::Permissions worldReadable = groupReadable | QFileDevice::ReadOther;

    QTemporaryDir dir;
    QString userFile;
    QString systemFile;
};

// Has no password, so the check on who may read the file does not come into play. Each section
// holds a value that differs from the system file's or the default, which shows where a setting
// came from.
const QStringList userLines{QStringLiteral("[Database]"),
                            QStringLiteral("Driver=QPSQL"),
                            QStringLiteral("Server=attacker.example"),
                            QStringLiteral("User=me"),
                            QStringLiteral("[Web]"),
                            QStringLiteral("Help=https://user.example/help"),
                            QStringLiteral("[Administration]"),
                            QStringLiteral("UnrestrictedAdminId=t002"),
                            QStringLiteral("PrivilegedUserId=t002")};

TEST_F(SettingsFiles, WithoutASystemFileThePerUserFileServes)
{
    write(userFile, userLines, ownerOnly);
    loadSettings(userFile);
    EXPECT_TRUE(refusedSettingsFiles().isEmpty());
    EXPECT_EQ(settings().driver, QStringLiteral("QPSQL"));
    EXPECT_EQ(settings().serverAddress, QStringLiteral("attacker.example"));
    EXPECT_EQ(settings().unrestrictedAdminId, QStringLiteral("t002"));
    EXPECT_EQ(settings().webHelp, QStringLiteral("https://user.example/help"));
    // Not named in the file, so this is the default.
    EXPECT_EQ(settings().connectTimeout, 5);
}

// Precedence goes by section and not by key: once the system file is there, database and
// administration keys it leaves out fall back to the defaults, while the web section still comes
// from the user.
TEST_F(SettingsFiles, TheSystemFileWinsForDatabaseAndAdministration)
{
    write(userFile, userLines, ownerOnly);
    // The lab's file names only a few keys: the rest of its sections are the defaults,
    // never what the user's file says.
    write(systemFile,
          {QStringLiteral("[Database]"), QStringLiteral("Driver=QPSQL"), QStringLiteral("Server=db.lab"),
           QStringLiteral("User=kestrum_client"), QStringLiteral("Password=labsecret"),
           QStringLiteral("ConnectTimeout=3"), QStringLiteral("[Administration]"),
           QStringLiteral("UnrestrictedAdminId=root")},
          groupReadable);
    loadSettings(userFile);
    EXPECT_TRUE(refusedSettingsFiles().isEmpty());
    EXPECT_EQ(settings().serverAddress, QStringLiteral("db.lab"));
    EXPECT_EQ(settings().databaseUser, QStringLiteral("kestrum_client"));
    EXPECT_EQ(settings().databasePassword, QStringLiteral("labsecret"));
    EXPECT_EQ(settings().connectTimeout, 3);
    EXPECT_EQ(settings().unrestrictedAdminId, QStringLiteral("root"));
    EXPECT_EQ(settings().privilegedUserId, Settings().privilegedUserId); // not the user's t002
    // The web pages may still be the user's.
    EXPECT_EQ(settings().webHelp, QStringLiteral("https://user.example/help"));
}

TEST_F(SettingsFiles, AReadablePasswordFileIsRefusedWithAMessage)
{
    // The two files have different limits: a user's file with a password may be read by its owner
    // only, the system's by its group as well. Reading by others is refused for both.
    struct Case {
        bool system;
        QFileDevice::Permissions permissions;
        bool refused;
    } cases[] = {
        {false, ownerOnly, false},    {false, groupReadable, true},
        {false, worldReadable, true}, {true, groupReadable, false}, // the lab's users read it through their group
        {true, worldReadable, true},
    };
    for (const Case &c : cases) {
        // Both files are removed first, since one left by the case before would be loaded too and
        // blur which file was refused.
        QFile::remove(userFile);
        QFile::remove(systemFile);
        const QString file = c.system ? systemFile : userFile;
        write(file, {QStringLiteral("[Database]"), QStringLiteral("Driver=QPSQL"), QStringLiteral("Password=secret")},
              c.permissions);
        loadSettings(userFile);
        EXPECT_EQ(refusedSettingsFiles().contains(file), c.refused) << c.system << " " << int(c.permissions);
        // A refused file must not contribute its password: the setting is empty exactly when the
        // file was refused.
        EXPECT_EQ(settings().databasePassword.isEmpty(), c.refused);

        platform::MsgBoxScript messages;
        // Returns true when there was nothing to report. The script is made anew for each case, so
        // its calls belong to this case alone.
        EXPECT_EQ(reportRefusedSettingsFiles(), !c.refused);
        if (c.refused) {
            ASSERT_EQ(messages.calls().size(), 1u);
            EXPECT_TRUE(messages.lastText().contains(file));
            EXPECT_EQ(messages.calls()[0].title, QStringLiteral("提示"));
        } else {
            EXPECT_TRUE(messages.calls().empty());
        }
    }
    // A readable file without a password is fine.
    QFile::remove(systemFile);
    // The same open mode that was refused above passes here, because the rule is tied to the
    // password and not to the file.
    write(userFile, {QStringLiteral("[Web]"), QStringLiteral("Help=https://x")}, worldReadable);
    loadSettings(userFile);
    EXPECT_TRUE(refusedSettingsFiles().isEmpty());
}

TEST_F(SettingsFiles, SavedSettingsAreTheOwnersOnly)
{
    settings() = Settings();
    settings().databasePassword = QStringLiteral("secret");
    // The folder "new" does not exist yet, so saving has to create it too.
    const QString file = dir.filePath(QStringLiteral("new/kestrum.ini"));
    saveSettings(file);
    EXPECT_EQ(
        QFile::permissions(file)
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    // Loading the file again shows that the program accepts the mode it gave the file itself;
    // otherwise the password would come back empty.
    loadSettings(file);
    EXPECT_EQ(settings().databasePassword, QStringLiteral("secret"));
}

// The folders made for the settings file are their owner's whatever the umask (under
// umask 000 a plain mkdir makes them 0777). (The program's own folder, closed even when
// it exists, is seen in kestrum-admin's tests.)
TEST_F(SettingsFiles, TheSettingsFolderIsItsOwnersOnlyUnderAnyUmask)
{
    const auto mode = [](const QString &path) {
        struct stat st {};
        // The mask keeps the permission bits and drops the file type. On failure the value is -1,
        // which matches none of the modes expected below.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    // umask() returns the mask it replaces, and the destructor puts that back however the test
    // ends, a failed ASSERT included. The mask belongs to the whole process, so it must not leak
    // into other tests.
    struct OpenUmask {
        mode_t saved = ::umask(0);
        ~OpenUmask() { ::umask(saved); }
    } openUmask;
    settings() = Settings();
    const QString file = dir.filePath(QStringLiteral("config/kestrum/kestrum.ini"));
    saveSettings(file);
    // Both levels of the path were missing, and the outer one has to be closed as well as the
    // inner one.
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("config"))), 0700u);
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("config/kestrum"))), 0700u);
    EXPECT_EQ(mode(file), 0600u);

    // A folder the caller names and that exists is left as it is.
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // With the umask at 0 the folder was just made open to all, so it gets a known mode to compare
    // with.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    saveSettings(shared + QStringLiteral("/kestrum.ini"));
    EXPECT_EQ(mode(shared), 0755u);
}

TEST_F(SettingsFiles, TheEmbeddedCatalogIsItsOwnersOnly)
{
    const QString file = dir.filePath(QStringLiteral("catalog.sqlite"));
    write(file, {}, worldReadable); // an older installation's file
    // write() leaves a single newline, which SQLite would not accept as a database. An empty file
    // counts as an empty database.
    QFile::resize(file, 0);
    settings() = Settings();
    settings().sqliteFile = file;
    ASSERT_TRUE(OpenRecordset(QStringLiteral("CREATE TABLE t (x INTEGER)")));
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // A catalog is created only by the setup's creation of the tables, its owner's alone;
    // anything else that opens a missing one creates no file.
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    // Without this the open connection would go on serving the first file, whatever sqliteFile
    // says.
    ResetConnection();
    settings().sqliteFile = fresh;
    // Even a statement that creates a table must not bring the file into being, or a mistyped path
    // would quietly become an empty catalog.
    EXPECT_FALSE(OpenRecordset(QStringLiteral("CREATE TABLE t (x INTEGER)")));
    EXPECT_TRUE(CatalogMissing());
    EXPECT_TRUE(DatabaseUnreachable());
    EXPECT_TRUE(LastDatabaseError().contains(QStringLiteral("first-run")));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    ResetConnection();
    // The same path now works, because CreateSchema is the one allowed to create the file.
    ASSERT_TRUE(CreateSchema()) << qPrintable(LastDatabaseError());
    EXPECT_FALSE(CatalogMissing());
    EXPECT_EQ(QFile::permissions(fresh) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // Once made, it opens as before.
    ResetConnection();
    EXPECT_TRUE(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM user_info")));
}

// In an ODBC connection string a semicolon ends a value and braces quote one, so "db;UID=sa" would
// add a second key. Such values have to be refused before a connection is tried.
TEST_F(SettingsFiles, AnOdbcServerOrCatalogCannotRewriteTheConnectionString)
{
    for (const char *server : {"db;UID=sa", "db}", "{db"}) {
        ResetConnection();
        settings() = Settings();
        settings().driver = QStringLiteral("QODBC");
        settings().serverAddress = QString::fromUtf8(server);
        EXPECT_FALSE(OpenRecordset(QStringLiteral("SELECT 1")));
        // The message has to mention the brace, which tells this refusal from a server that merely
        // cannot be reached.
        EXPECT_TRUE(LastDatabaseError().contains(QStringLiteral("brace"))) << server;
        EXPECT_TRUE(DatabaseUnreachable());
    }
    ResetConnection();
    // The server name is now acceptable and the driver is still QODBC from the loop, so only the
    // database name can cause the refusal.
    settings().serverAddress = QStringLiteral("db");
    settings().databaseName = QStringLiteral("exam;Trusted_Connection=yes");
    EXPECT_FALSE(OpenRecordset(QStringLiteral("SELECT 1")));
    EXPECT_TRUE(LastDatabaseError().contains(QStringLiteral("brace")));
}

} // namespace
