// A lab machine: the system-wide settings file readable by the lab's group (0640), and
// lab users who may read it but not write it. kestrum-admin is run as such a user
// (setpriv, so the test needs root and skips without it), against a system-wide file
// of the test's own given to the tests' build of the tool.

#include "support/built_programs.h"
#include "support/window_helpers.h"

#include "data/accounts.h"
#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace data;

namespace {

constexpr uid_t labUser = 65534; // nobody
constexpr gid_t labGroup = 4242; // the lab's group, which the file is readable to

// --- In the program itself ------------------------------------------------------

class SystemFileTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        setSystemSettingsPathForTests(QString());
        loadSettings(dir.filePath(QStringLiteral("absent.ini")));
        settings() = Settings();
    }
    QTemporaryDir dir;
};

TEST_F(SystemFileTest, OnlyAFileThatIsNotThereIsAbsent)
{
    const QString missing = dir.filePath(QStringLiteral("kestrum.ini"));
    EXPECT_EQ(settingsFileState(missing), SettingsFileState::Absent);
    EXPECT_EQ(settingsFileState(dir.filePath(QStringLiteral("no-folder/kestrum.ini"))), SettingsFileState::Absent);

    QFile file(missing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Database]\nDriver=QSQLITE\n");
    file.close();
    EXPECT_EQ(settingsFileState(missing), SettingsFileState::Readable);

    // A folder where the file should be.
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(settingsFileState(folder), SettingsFileState::Unreachable);
    setSystemSettingsPathForTests(folder);
    loadSettings(dir.filePath(QStringLiteral("user.ini")));
    EXPECT_EQ(refusedSettingsFiles(), QStringList{folder});
    EXPECT_EQ(refusedSettingsMessage(folder),
              QStringLiteral("无法读取配置文件 %1，程序不能启动，请与管理员联系！").arg(folder));
    EXPECT_EQ(settingsFileInUse(), folder);
}

// --- kestrum-admin as a lab user --------------------------------------------------

class LabAdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "playing a lab user (setpriv) needs root";
        if (noSetpriv())
            GTEST_SKIP() << "no setpriv";
        ASSERT_TRUE(base.isValid());
        // The temporary folder is its owner's alone; the lab user must reach into it.
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        home = base.filePath(QStringLiteral("home"));
        catalogFolder = base.filePath(QStringLiteral("catalog"));
        etc = base.filePath(QStringLiteral("etc-kestrum"));
        systemFile = etc + QStringLiteral("/kestrum.ini");
        for (const QString &folder : {home, catalogFolder, etc})
            ASSERT_TRUE(QDir().mkpath(folder));
        const QString catalog = catalogFolder + QStringLiteral("/exam_AdvancedAlgebra.sqlite");

        // The catalog, made here, then handed to the lab user (the embedded catalog of
        // this test; a lab's would be on a server).
        ResetConnection();
        settings() = Settings();
        settings().sqliteFile = catalog;
        ASSERT_TRUE(CreateSchema()) << qPrintable(LastDatabaseError());
        ASSERT_EQ(CreateAccount({QStringLiteral("admin"), QStringLiteral("总管"), QStringLiteral("rootpw"), {}, {}, 2}),
                  CreateAccountResult::Created);
        ASSERT_EQ(CreateAccount({QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw"),
                                 QStringLiteral("数学系"), QStringLiteral("2401"), 0}),
                  CreateAccountResult::Created);
        ShutdownConnection();
        ResetConnection();
        for (const QString &path : {home, catalogFolder, catalog})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), labUser, labGroup), 0);

        QFile ini(systemFile);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            QStringLiteral("[Database]\nDriver=QSQLITE\nSqliteFile=%1\n[Administration]\nUnrestrictedAdminId=admin\n")
                .arg(catalog)
                .toUtf8());
        ini.close();
        labFile(0640, 0755);
    }
    void TearDown() override
    {
        ResetConnection();
        settings() = Settings();
    }
    static bool noSetpriv() { return QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty(); }

    // The system file root:lab with the given mode, in a folder root:lab of the given mode.
    void labFile(mode_t fileMode, mode_t folderMode)
    {
        ASSERT_EQ(::chown(QFile::encodeName(etc).constData(), 0, labGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(etc).constData(), folderMode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(systemFile).constData(), 0, labGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(systemFile).constData(), fileMode), 0);
    }

    // Runs the tool as root or as a user of the lab's group.
    int run(bool asLabUser, const QStringList &args, const QByteArray &input = {})
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("KESTRUM_TEST_SYSTEM_SETTINGS"),
                   systemFileOfRun.isEmpty() ? systemFile : systemFileOfRun);
        tool.setProcessEnvironment(env);
        tool.setWorkingDirectory(home);
        const QString program = KESTRUM_BUILT_PROGRAM(KESTRUM_ADMIN_TEST_PROGRAM);
        if (asLabUser)
            tool.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(labUser),
                                                              QStringLiteral("--regid=%1").arg(labGroup),
                                                              QStringLiteral("--groups=%1").arg(labGroup), program}
                                                      + args);
        else
            tool.start(program, args);
        tool.write(input);
        tool.closeWriteChannel();
        if (!tool.waitForFinished(120000))
            return -1;
        output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
    }

    // Read from the catalog in this process.
    QVariant scalar(const QString &sql, const QVariantList &values)
    {
        ResetConnection();
        settings() = Settings();
        settings().sqliteFile = catalogFolder + QStringLiteral("/exam_AdvancedAlgebra.sqlite");
        if (!OpenRecordset(sql, values) || DbRecordset().eof())
            return {};
        const QVariant value = DbRecordset().field(0);
        ShutdownConnection();
        ResetConnection();
        return value;
    }
    bool execute(const QString &sql)
    {
        ResetConnection();
        settings() = Settings();
        settings().sqliteFile = catalogFolder + QStringLiteral("/exam_AdvancedAlgebra.sqlite");
        const bool ok = OpenRecordset(sql);
        if (!ok)
            ADD_FAILURE() << qPrintable(LastDatabaseError());
        ShutdownConnection();
        ResetConnection();
        return ok;
    }
    int accounts() { return scalar(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE 1 = ?"), {1}).toInt(); }
    int levelOf(const QString &id)
    {
        return scalar(QStringLiteral("SELECT Ifadmin FROM user_info WHERE UserID = ?"), {id}).toInt();
    }
    bool passwordIs(const QString &id, const QString &password)
    {
        return VerifyPassword(scalar(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {id}).toString(),
                              password)
               != PasswordCheck::Mismatch;
    }

    QTemporaryDir base;
    QString home, catalogFolder, etc, systemFile, output;
    QString systemFileOfRun; // when set, the system-wide file the tool is given instead
};

TEST_F(LabAdminTest, AReaderOfTheSystemFileRunsNoAccountCommandWithoutThePassword)
{
    const QString refused = QStringLiteral("refused");
    // Promoting himself, adding a super administrator, taking over admin: all refused.
    EXPECT_EQ(run(true, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("2")}), 1);
    EXPECT_TRUE(output.contains(refused)) << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0);
    EXPECT_EQ(run(true, {QStringLiteral("add-admin"), QStringLiteral("x1"), QStringLiteral("X"), QStringLiteral("2")},
                  "mine\n"),
              1);
    EXPECT_TRUE(output.contains(refused)) << qPrintable(output);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT UserID FROM user_info WHERE UserID = ?"), {QStringLiteral("x1")}).isNull());
    EXPECT_EQ(run(true, {QStringLiteral("reset-password"), QStringLiteral("admin")}, "wrong\nmine\n"), 1);
    EXPECT_TRUE(output.contains(refused)) << qPrintable(output);
    EXPECT_TRUE(passwordIs(QStringLiteral("admin"), QStringLiteral("rootpw")));
    // The password of another account proves nothing.
    EXPECT_EQ(run(true, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("2")}, "pw\n"), 1);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0);

    // With the unrestricted administrator's password, the commands run.
    EXPECT_EQ(run(true, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("1")}, "rootpw\n"), 0)
        << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 1);
    EXPECT_EQ(run(true, {QStringLiteral("reset-password"), QStringLiteral("20240101")}, "rootpw\n n3w-pass \n"), 0)
        << qPrintable(output);
    EXPECT_TRUE(passwordIs(QStringLiteral("20240101"), QStringLiteral("n3w-pass")));
    // And store no password the login would refuse.
    EXPECT_EQ(run(true, {QStringLiteral("reset-password"), QStringLiteral("20240101")},
                  QByteArray("rootpw\nzero\xE2\x80\x8Bwidth\n")),
              2);
    EXPECT_TRUE(passwordIs(QStringLiteral("20240101"), QStringLiteral("n3w-pass")));
    EXPECT_EQ(run(true, {QStringLiteral("add-admin"), QStringLiteral("x\t2"), QStringLiteral("X"), QStringLiteral("1")},
                  "rootpw\nok\n"),
              2);
}

TEST_F(LabAdminTest, RootAndAWriterOfTheSettingsFileNeedNoPassword)
{
    EXPECT_EQ(run(false, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("1")}), 0)
        << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 1);
    labFile(0660, 0755);
    EXPECT_EQ(run(true, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("0")}), 0)
        << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0);
}

TEST_F(LabAdminTest, ASystemFileThatCannotBeReachedIsRefused)
{
    struct Case {
        mode_t file, folder;
        const char *what;
    } cases[] = {
        {0640, 0700, "a folder the lab user may not search"},
        {0600, 0755, "a file the lab user may not read"},
    };
    for (const Case &c : cases) {
        labFile(c.file, c.folder);
        EXPECT_EQ(run(true, {QStringLiteral("settings")}), 1) << c.what;
        EXPECT_TRUE(output.contains(QStringLiteral("cannot be read"))) << c.what << ": " << qPrintable(output);
        EXPECT_EQ(run(true, {QStringLiteral("set-level"), QStringLiteral("20240101"), QStringLiteral("2")}, "rootpw\n"),
                  1)
            << c.what;
        EXPECT_EQ(levelOf(QStringLiteral("20240101")), 0) << c.what;
    }
    // Root reaches it and uses it.
    EXPECT_EQ(run(false, {QStringLiteral("settings")}), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("in use"))) << qPrintable(output);
}

// Setting a catalog up is the operator's. After his init, a lab user who may only read
// the system-wide file runs first-run: refused before the database is touched, so he
// learns no password of the unrestricted administrator and gets no copy of the lab's
// database login in his own file. Run by the operator, first-run creates the account
// once; run again, it says that the account exists.
TEST_F(LabAdminTest, FirstRunAndInitAreTheOperatorsAlone)
{
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM user_info")));
    ASSERT_EQ(accounts(), 0);
    QFile ini(systemFile);
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[Database]\nPassword=lab-db-secret\n");
    ini.close();
    labFile(0640, 0755);
    const QString ownFile = home + QStringLiteral("/config/kestrum/kestrum.ini");

    for (const QString &command : {QStringLiteral("first-run"), QStringLiteral("init")}) {
        EXPECT_EQ(run(true, {command}), 1) << qPrintable(command);
        EXPECT_TRUE(output.contains(QStringLiteral("refused"))) << qPrintable(output);
        EXPECT_TRUE(output.contains(systemFile)) << qPrintable(output);
        EXPECT_FALSE(output.contains(QStringLiteral("password:"))) << qPrintable(output);
        EXPECT_FALSE(QFile::exists(ownFile)) << qPrintable(command);
    }
    EXPECT_EQ(accounts(), 0);

    // The operator (root here).
    EXPECT_EQ(run(false, {QStringLiteral("init")}), 0) << qPrintable(output);
    EXPECT_EQ(run(false, {QStringLiteral("first-run")}), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("password:"))) << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("admin")), 2);
    EXPECT_FALSE(QFile::exists(ownFile)); // the lab's login stays in the system-wide file
    const QString printed = output.section(QStringLiteral("password: "), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(passwordIs(QStringLiteral("admin"), printed)) << qPrintable(printed);

    // Again: it says so and changes nothing, for the operator and for a writer of the file.
    EXPECT_EQ(run(false, {QStringLiteral("first-run")}), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("exists already"))) << qPrintable(output);
    EXPECT_FALSE(output.contains(QStringLiteral("password:"))) << qPrintable(output);
    labFile(0660, 0755);
    EXPECT_EQ(run(true, {QStringLiteral("first-run")}), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("exists already"))) << qPrintable(output);
    EXPECT_TRUE(passwordIs(QStringLiteral("admin"), printed));
    EXPECT_EQ(accounts(), 1);
    EXPECT_FALSE(QFile::exists(ownFile));

    // A new id that reads like another is refused to the operator too.
    EXPECT_EQ(run(false,
                  {QStringLiteral("add-admin"), QStringLiteral("１２"), QStringLiteral("X"), QStringLiteral("1")},
                  "pw\n"),
              2);
    EXPECT_TRUE(output.contains(QStringLiteral("full-width"))) << qPrintable(output);
    EXPECT_EQ(accounts(), 1);
}

// The ideographic blank (U+3000) around an id or a name given to the tool is dropped
// as U+0020 is, as the login drops it; a new password keeps it.
TEST_F(LabAdminTest, IdeographicBlanksAroundIdsAndNamesAreDropped)
{
    const QString ideographic(QChar(0x3000));
    EXPECT_EQ(run(false,
                  {QStringLiteral("add-admin"), ideographic + QStringLiteral("boss") + ideographic,
                   ideographic + QStringLiteral("老板 "), QStringLiteral("1")},
                  "pw\n"),
              0)
        << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("boss")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserName FROM user_info WHERE UserID = ?"), {QStringLiteral("boss")}),
              QStringLiteral("老板"));
    EXPECT_EQ(run(false, {QStringLiteral("set-level"), QStringLiteral(" boss") + ideographic, QStringLiteral("2")}), 0)
        << qPrintable(output);
    EXPECT_EQ(levelOf(QStringLiteral("boss")), 2);
    EXPECT_EQ(run(false, {QStringLiteral("reset-password"), ideographic + QStringLiteral("boss")},
                  (ideographic + QStringLiteral("n3w") + ideographic + QStringLiteral("\n")).toUtf8()),
              0)
        << qPrintable(output);
    EXPECT_TRUE(passwordIs(QStringLiteral("boss"), ideographic + QStringLiteral("n3w") + ideographic));
    // An id of such blanks alone is empty.
    EXPECT_EQ(run(false, {QStringLiteral("set-level"), ideographic, QStringLiteral("1")}), 2);
}

// On a machine of its own (no system-wide file) the user sets his catalog up himself:
// first-run writes his settings file, with no password, into a folder of his alone
// whatever the umask.
TEST_F(LabAdminTest, OnAMachineOfItsOwnFirstRunIsTheUsers)
{
    systemFileOfRun = base.filePath(QStringLiteral("no-etc/kestrum.ini"));
    const QString folder = home + QStringLiteral("/config/kestrum");
    const auto mode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    struct OpenUmask {
        mode_t saved = ::umask(0);
        ~OpenUmask() { ::umask(saved); }
    } openUmask;

    EXPECT_EQ(run(true, {QStringLiteral("first-run")}), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("password:"))) << qPrintable(output);
    EXPECT_EQ(mode(home + QStringLiteral("/config")), 0700u);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(folder + QStringLiteral("/kestrum.ini")), 0600u);
    EXPECT_EQ(mode(home + QStringLiteral("/data/kestrum")), 0700u);
    QFile own(folder + QStringLiteral("/kestrum.ini"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray text = own.readAll();
    EXPECT_TRUE(text.contains("Password=\n")) << text.constData();
    own.close();

    // The program's folder made open before (by an older version): closed when the file
    // is written into it. The catalog has its administrator already.
    ASSERT_TRUE(own.remove());
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_EQ(run(true, {QStringLiteral("first-run")}), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("exists already"))) << qPrintable(output);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(folder + QStringLiteral("/kestrum.ini")), 0600u);
    EXPECT_EQ(run(true, {QStringLiteral("settings")}), 0);
}

} // namespace
