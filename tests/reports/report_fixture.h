#pragma once
// A catalog with a few students and their stored results, for the report tests.

#include "support/catalog_fixture.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QVariant>

#include <map>

namespace reporttest {

// The cells of the first sheet of an .xlsx file, read back from its XML: (row,
// column) -> text, and whether every cell is a text cell.
struct SheetCells {
    std::map<std::pair<int, int>, QString> texts;
    bool allText = true;
};

inline QString unzipEntry(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

inline SheetCells readSheet(const QString &path)
{
    SheetCells cells;
    const QString sheet = unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString strings = unzipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
    QStringList shared;
    auto it = QRegularExpression(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>")).globalMatch(strings);
    while (it.hasNext())
        shared << it.next().captured(1);
    auto cell = QRegularExpression(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"([^>]*?)(/>|>(.*?)</c>)")).globalMatch(sheet);
    while (cell.hasNext()) {
        const auto m = cell.next();
        int col = 0;
        for (QChar ch : m.captured(1))
            col = col * 26 + (ch.unicode() - 'A' + 1);
        const int row = m.captured(2).toInt();
        const QString attributes = m.captured(3);
        const QString body = m.captured(5);
        if (body.isEmpty())
            continue; // a formatted empty cell
        if (!attributes.contains(QStringLiteral("t=\"s\""))) {
            cells.allText = false;
            continue;
        }
        const QRegularExpressionMatch v = QRegularExpression(QStringLiteral("<v>(\\d+)</v>")).match(body);
        cells.texts[{row, col}] = shared.value(v.captured(1).toInt());
    }
    return cells;
}

class ReportCatalogTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Added out of id order: the reports list by id all the same.
        addAccount(QStringLiteral("20240103"), QStringLiteral("王五"), QStringLiteral("pw3"));
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw1"));
        addAccount(QStringLiteral("20240102"), QStringLiteral("李四"), QStringLiteral("pw2"));
        addAccount(QStringLiteral("20250101"), QStringLiteral("赵六"), QStringLiteral("pw4"), 0,
                   QStringLiteral("物理系"), QStringLiteral("2501"));
        saved_ = data::settings();
    }

    void TearDown() override
    {
        // The PostgreSQL catalog outlives a test: a replaced table goes, and the next
        // test's schema creation makes it anew.
        if (legacyTables_.isEmpty()) {
            testsupport::CatalogTest::TearDown();
            return;
        }
        data::ResetConnection();
        data::settings() = saved_;
        data::OpenConnection();
        for (const QString &table : legacyTables_)
            EXPECT_TRUE(data::ExecuteSql(QStringLiteral("DROP TABLE %1").arg(table)))
                << qPrintable(table) << qPrintable(data::LastDatabaseError());
        testsupport::CatalogTest::TearDown();
    }

    // Stores a score (and optionally one value for every area column) of a student.
    void setScore(const QString &table, const QString &id, const QVariant &score)
    {
        ASSERT_TRUE(
            data::ExecuteSql(QStringLiteral("UPDATE %1 SET Score = ? WHERE Userid = ?").arg(table), {score, id}))
            << qPrintable(data::LastDatabaseError());
    }
    void setArea(const QString &table, const QString &column, const QString &id, const QVariant &value)
    {
        ASSERT_TRUE(
            data::ExecuteSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Userid = ?").arg(table, column), {value, id}))
            << qPrintable(data::LastDatabaseError());
    }
    // Records that the student submitted the part of the test id (as a submission
    // does in exam_score), so that its stored score counts even when it is 0.
    void recordSubmission(const QString &id, int testId)
    {
        ASSERT_TRUE(data::ExecuteSql(QStringLiteral("INSERT INTO exam_score (Userid, Havetest, Testid, Starttime, "
                                                    "Endtime, Score, Times) VALUES (?, 1, ?, '0', '0', 0, 1)"),
                                     {id, testId}))
            << qPrintable(data::LastDatabaseError());
    }
    // Stores a score of a submitted part together with its submission.
    void sat(const QString &table, int testId, const QString &id, const QVariant &score)
    {
        setScore(table, id, score);
        recordSubmission(id, testId);
    }
    void removeRow(const QString &table, const QString &id)
    {
        ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE Userid = ?").arg(table), {id}));
    }
    void setUserField(const QString &column, const QString &id, const QString &value)
    {
        ASSERT_TRUE(
            data::ExecuteSql(QStringLiteral("UPDATE user_info SET %1 = ? WHERE UserID = ?").arg(column), {value, id}));
    }

    // Replaces a score table by one as an older catalog may hold it: scores that may be
    // missing (NULL) or fractional. Every account keeps its row, with score 0.
    void makeLegacyTable(const QString &table, const QStringList &areas = {})
    {
        legacyTables_ << table;
        ASSERT_TRUE(data::ExecuteSql(QStringLiteral("DROP TABLE %1").arg(table)));
        QString columns = QStringLiteral("Userid VARCHAR(20) NOT NULL, Testid INTEGER, Score NUMERIC(8,2)");
        for (const QString &area : areas)
            columns += QStringLiteral(", %1 NUMERIC(8,2)").arg(area);
        ASSERT_TRUE(data::ExecuteSql(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns)))
            << qPrintable(data::LastDatabaseError());
        ASSERT_TRUE(data::ExecuteSql(
            QStringLiteral("INSERT INTO %1 (Userid, Testid, Score) SELECT UserID, 0, 0 FROM user_info").arg(table)))
            << qPrintable(data::LastDatabaseError());
    }

    // Points the program at a database that cannot be reached.
    void loseTheDatabase()
    {
        data::ResetConnection();
        data::Settings &s = data::settings();
        s.connectTimeout = 1;
        if (s.driver == QLatin1String("QSQLITE")) {
            s.sqliteFile = QStringLiteral("/nonexistent-kestrum-folder/catalog.sqlite");
        } else {
            s.serverAddress = QStringLiteral("127.0.0.1");
            s.port = 1;
        }
    }

    static QVariant null() { return QVariant(QMetaType::fromType<int>()); }

private:
    QStringList legacyTables_;
    data::Settings saved_;
};

} // namespace reporttest
