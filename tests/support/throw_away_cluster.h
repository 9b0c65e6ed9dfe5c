#pragma once
// A PostgreSQL cluster in a temporary folder on a free loopback port, for a test or a
// probe that stops and starts the server itself (never a shared one). As root the server
// runs as the postgres user (it refuses to run as root). Header only: the probes under
// bench/ use it too.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

class ThrowAwayCluster {
public:
    // serverOptions: further "-c name=value" settings of the server.
    explicit ThrowAwayCluster(QString serverOptions = {}) : options_(std::move(serverOptions)) {}
    ThrowAwayCluster(const ThrowAwayCluster &) = delete;
    ThrowAwayCluster &operator=(const ThrowAwayCluster &) = delete;
    ~ThrowAwayCluster()
    {
        if (!bin_.isEmpty())
            stop();
    }

    // Empty when it is up; else why it could not be made.
    QString make()
    {
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder for the cluster");
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        if (found.isEmpty())
            return QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql");
        bin_ = versions.filePath(found.last() + QStringLiteral("/bin"));
        if (::geteuid() == 0) {
            const passwd *pg = ::getpwnam("postgres");
            if (!pg)
                return QStringLiteral("running as root without a postgres user to run the server");
            if (::chown(QFile::encodeName(dir_.path()).constData(), pg->pw_uid, pg->pw_gid) != 0)
                return QStringLiteral("cannot hand the cluster's folder to postgres");
            runAs_ = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"),
                      QStringLiteral("--")};
        }
        port_ = freePort();
        if (port_ == 0)
            return QStringLiteral("no free port");
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")}))
            return QStringLiteral("initdb failed");
        if (!start())
            return QStringLiteral("the server did not start");
        return {};
    }
    bool start()
    {
        return run(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), data(), QStringLiteral("-l"), dir_.filePath(QStringLiteral("log")),
             QStringLiteral("-w"), QStringLiteral("-o"),
             QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 %3").arg(port_).arg(dir_.path(), options_),
             QStringLiteral("start")});
    }
    // As a crash or a power cut would: every server process ends at once, no
    // checkpoint; the next start recovers.
    bool stop()
    {
        return run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                    QStringLiteral("-w"), QStringLiteral("stop")});
    }
    int port() const { return port_; }
    // Runs psql on the cluster as its superuser postgres, connected to the database
    // postgres, with the given further arguments; what it printed into output. True
    // when it ended with status 0.
    bool psql(const QStringList &args, QString *output = nullptr) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(dir_.path());
        process.start(bin_ + QStringLiteral("/psql"),
                      QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                                  QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
                                  QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"),
                                  QStringLiteral("postgres")}
                          + args);
        const bool finished = process.waitForFinished(120000);
        if (output)
            *output = QString::fromUtf8(process.readAll());
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    // A port the system hands out as free on loopback.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }
    QString data() const { return dir_.filePath(QStringLiteral("data")); }
    bool run(const QString &program, const QStringList &args) const
    {
        QStringList command = runAs_;
        command << bin_ + QLatin1Char('/') + program << args;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(dir_.path());
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(120000))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/kestrum-cluster-XXXXXX")};
    QString options_;
    QString bin_;
    QStringList runAs_;
    int port_ = 0;
};

} // namespace testsupport
