/*
 * Composes table and column names from numbers and turns them into the catalog's CREATE TABLE
 * statements. The list of names and the list of statements come from separate functions but run in
 * the same order, and CreateSchema pairs them by index. It creates the tables the connection does
 * not list yet, then lets SchemaExists read the list again for its result. Both open the
 * connection first and return false if it stays closed.
 */
#include "shell/schema.h"

#include "shell/database.h"
#include "shell/settings.h"

#include <QSqlDatabase>

namespace shell {

namespace {
// Areas per analysis table: 00 the comprehensive test, 01 .. 05 the chapters.
constexpr int areaCount[] = {6, 6, 6, 4, 6, 5};
} // namespace

QString analysisTableName(int c) { return QStringLiteral("exam_analyse_0%1").arg(c); }

// Pads to two digits: 3 gives exam_experiment_03 and 10 gives exam_experiment_10.
QString experimentTableName(int n) { return QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')); }

QStringList analysisAreaColumns(int c)
{
    QStringList columns;
    // Analysis table 6 has no entry in areaCount, so it must leave here with an empty list before
    // the array is indexed.
    if (c < 0 || c > 5)
        return columns;
    // For c = 3 this gives T3_1 to T3_4, and T3_0 follows below; c = 0 gives T0_1 to T0_6 with no
    // T0_0.
    for (int k = 1; k <= areaCount[c]; ++k)
        columns << QStringLiteral("T%1_%2").arg(c).arg(k);
    if (c > 0)
        columns << QStringLiteral("T%1_0").arg(c);
    return columns;
}

QStringList zeroRowTableNames()
{
    QStringList names;
    for (int c = 0; c <= 6; ++c)
        names << analysisTableName(c);
    for (int n = 1; n <= 10; ++n)
        names << experimentTableName(n);
    return names;
}

QStringList allTableNames()
{
    QStringList names{QStringLiteral("user_info"), QStringLiteral("exam_score")};
    names << zeroRowTableNames();
    return names;
}

QStringList schemaStatements(const QString &driver)
{
    // SQL Server keeps Chinese text only in its national character types.
    const QString text = driver == QLatin1String("QODBC") ? QStringLiteral("NVARCHAR") : QStringLiteral("VARCHAR");
    const QString id = text + QStringLiteral("(64) NOT NULL");
    auto col = [&](int n) { return text + QStringLiteral("(%1)").arg(n); };
    const QString number = QStringLiteral("INTEGER NOT NULL DEFAULT 0");

    QStringList statements;
    statements << QStringLiteral("CREATE TABLE user_info (UserID %1, UserName %2, Pwd %3, Department %2, Class %2, "
                                 "Ifadmin %4, State %4, PRIMARY KEY (UserID))")
                      .arg(id, col(64), col(255), number);
    statements << QStringLiteral("CREATE TABLE exam_score (Userid %1, Havetest %2, Testid %2, Starttime %3, "
                                 "Endtime %3, Score %2, Times %2, PRIMARY KEY (Userid, Testid))")
                      .arg(id, number, col(32));
    for (int c = 0; c <= 5; ++c) {
        QString columns;
        // Each piece brings its own leading comma, so the result can follow the Testid column
        // directly, as in ", T3_1 INTEGER NOT NULL DEFAULT 0".
        for (const QString &area : analysisAreaColumns(c))
            columns += QStringLiteral(", %1 %2").arg(area, number);
        statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3%4, Score %3, PRIMARY KEY (Userid))")
                          .arg(analysisTableName(c), id, number, columns);
    }
    statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3, Score %3, PRIMARY KEY (Userid))")
                      .arg(analysisTableName(6), id, number);
    for (int n = 1; n <= 10; ++n)
        statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3, Score %3, PRIMARY KEY (Userid))")
                          .arg(experimentTableName(n), id, number);
    return statements;
}

// Compares table names only, ignoring case; a table with the right name but other columns still
// counts as present.
bool SchemaExists()
{
    OpenConnection();
    QSqlDatabase db = DbConnection();
    if (!db.isOpen())
        return false;
    const QStringList present = db.tables();
    for (const QString &name : allTableNames()) {
        bool found = false;
        for (const QString &table : present)
            found = found || table.compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            return false;
    }
    return true;
}

bool CreateSchema()
{
    OpenConnection();
    QSqlDatabase db = DbConnection();
    if (!db.isOpen())
        return false;
    const QStringList present = db.tables();
    const QStringList names = allTableNames();
    const QStringList statements = schemaStatements(settings().driver);
    // Index i must mean the same table in both lists: 0 user_info, 1 exam_score, 2 to 8 the
    // analysis tables, 9 to 18 the experiments. A table added to allTableNames needs its statement
    // at the same position.
    for (int i = 0; i < names.size(); ++i) {
        bool found = false;
        for (const QString &table : present)
            found = found || table.compare(names[i], Qt::CaseInsensitive) == 0;
        // The first failing statement ends the run. Tables created before it are found present by
        // the next call and skipped.
        if (!found && !ExecuteSql(statements[i]))
            return false;
    }
    return SchemaExists();
}

} // namespace shell
