/*
 * Names the catalog's tables and columns, creates them, and checks an existing catalog against the
 * same lists. The name functions at the top feed everything else: schemaStatements builds one
 * CREATE TABLE per name in catalogTableNames, in the same order, and CreateSchema pairs the two by
 * index. CheckCatalog compares what the server reports through AccessTo and columnsOf with
 * expectedColumns. On PostgreSQL, GrantRightsOfOtherTables extends the rights held on the first
 * tables to those added since. Most queries read their answer from the shared DbRecordset(), so
 * each answer must be taken out and closed before the next query is opened.
 */
#include "data/schema.h"

#include "data/database.h"
#include "data/settings.h"

#include <QByteArray>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace data {

namespace {
// Areas per analysis table: 00 the comprehensive test, 01 .. 05 the chapters.
constexpr int areaCount[] = {6, 6, 6, 4, 6, 5};
} // namespace

// The number runs from 0 to 6 here, one further than areaCount: table 06 exists but has no area
// columns.
QString analysisTableName(int c) { return QStringLiteral("exam_analyse_0%1").arg(c); }

// The number is padded to two digits, so 3 gives exam_experiment_03 and 10 gives
// exam_experiment_10.
QString experimentTableName(int n) { return QStringLiteral("exam_experiment_%1").arg(n, 2, 10, QLatin1Char('0')); }

// Gives the numbered areas first and, for a chapter, the T%1_0 column last. Table 0 gives T0_1 to
// T0_6; table 3, with four areas, gives T3_1 to T3_4 and then T3_0. The CREATE statements and the
// expected columns both come from this list, so a change here alters what CheckCatalog demands of
// catalogs that already exist.
QStringList analysisAreaColumns(int c)
{
    QStringList columns;
    // Keeps the index inside areaCount, which has six entries; any other number gets an empty
    // list.
    if (c < 0 || c > 5)
        return columns;
    for (int k = 1; k <= areaCount[c]; ++k)
        columns << QStringLiteral("T%1_%2").arg(c).arg(k);
    if (c > 0)
        columns << QStringLiteral("T%1_0").arg(c);
    return columns;
}

// The order, analysis tables 00 to 06 and then experiments 01 to 10, is carried into
// catalogTableNames and must match the order of schemaStatements.
QStringList zeroRowTableNames()
{
    QStringList names;
    for (int c = 0; c <= 6; ++c)
        names << analysisTableName(c);
    for (int n = 1; n <= 10; ++n)
        names << experimentTableName(n);
    return names;
}

// The tables without the receipt table. GrantRightsOfOtherTables takes its pattern of rights from
// exactly these, so a table added to the catalog later belongs in catalogTableNames and not here.
QStringList allTableNames()
{
    QStringList names{QStringLiteral("user_info"), QStringLiteral("exam_score")};
    names << zeroRowTableNames();
    return names;
}

QString receiptTableName() { return QStringLiteral("exam_receipt"); }

// The full list: 2 + 7 + 10 tables and the receipt table make 20. A new name needs its CREATE
// statement at the same position in schemaStatements.
QStringList catalogTableNames()
{
    QStringList names = allTableNames();
    names << receiptTableName();
    return names;
}

// Builds the statements in the order of catalogTableNames, on which CreateSchema relies: a
// statement out of place would create one table when another is missing. Only the text type
// depends on the driver.
QStringList schemaStatements(const QString &driver)
{
    // SQL Server keeps Chinese text only in its national character types.
    const QString text = driver == QLatin1String("QODBC") ? QStringLiteral("NVARCHAR") : QStringLiteral("VARCHAR");
    const QString id = text + QStringLiteral("(%1) NOT NULL").arg(IdColumnWidth);
    // Leaves out NOT NULL, unlike id and number; the receipt column adds it in its own statement.
    auto col = [&](int n) { return text + QStringLiteral("(%1)").arg(n); };
    const QString number = QStringLiteral("INTEGER NOT NULL DEFAULT 0");

    QStringList statements;
    statements << QStringLiteral("CREATE TABLE user_info (UserID %1, UserName %2, Pwd %3, Department %2, Class %2, "
                                 "Ifadmin %4, State %4, PRIMARY KEY (UserID))")
                      .arg(id, col(UserTextColumnWidth), col(255), number);
    statements << QStringLiteral("CREATE TABLE exam_score (Userid %1, Havetest %2, Testid %2, Starttime %3, "
                                 "Endtime %3, Score %2, Times %2, PRIMARY KEY (Userid, Testid))")
                      .arg(id, number, col(32));
    for (int c = 0; c <= 5; ++c) {
        QString columns;
        // Each piece begins with its own comma, because %4 follows the Testid column directly in
        // the statement below.
        for (const QString &area : analysisAreaColumns(c))
            columns += QStringLiteral(", %1 %2").arg(area, number);
        statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3%4, Score %3, PRIMARY KEY (Userid))")
                          .arg(analysisTableName(c), id, number, columns);
    }
    // Table 06 stands between the loops because it has no areas, and because its name comes after
    // 05 and before the experiments.
    statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3, Score %3, PRIMARY KEY (Userid))")
                      .arg(analysisTableName(6), id, number);
    for (int n = 1; n <= 10; ++n)
        statements << QStringLiteral("CREATE TABLE %1 (Userid %2, Testid %3, Score %3, PRIMARY KEY (Userid))")
                          .arg(experimentTableName(n), id, number);
    statements << QStringLiteral("CREATE TABLE %1 (Receipt %2 NOT NULL, Userid %3, Testid %4, PRIMARY KEY (Receipt))")
                      .arg(receiptTableName(), col(ReceiptWidth), id, number);
    return statements;
}

// Draws 128 bits from the system's random source and writes them as 32 hex digits. The receipt is
// the table's primary key, so two submissions must not draw the same one; the column must hold all
// 32 characters.
QString NewReceipt()
{
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bits.data()), static_cast<int>(sizeof bits)).toHex());
}

// Returns a check that can be run later; it holds its own copy of the receipt. The answer has
// three values: true when the row is there, false when the query ran and found none, and none when
// the query itself failed. A caller must not read the last as "not stored".
std::function<std::optional<bool>()> ReceiptStoredCheck(const QString &receipt)
{
    return [receipt]() -> std::optional<bool> {
        if (!OpenRecordset(QStringLiteral("SELECT Receipt FROM %1 WHERE Receipt = ?").arg(receiptTableName()),
                           {receipt}))
            return std::nullopt;
        const bool stored = !DbRecordset().eof();
        DbRecordset().close();
        return stored;
    };
}

// Any table not named here falls through to the common form: Userid, Testid, the area columns if
// it is one of the analysis tables 00 to 05, then Score. Table 06 and the experiments therefore
// get just three columns.
QStringList expectedColumns(const QString &table)
{
    if (table.compare(QLatin1String("user_info"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("UserID"),     QStringLiteral("UserName"), QStringLiteral("Pwd"),
                QStringLiteral("Department"), QStringLiteral("Class"),    QStringLiteral("Ifadmin"),
                QStringLiteral("State")};
    if (table.compare(QLatin1String("exam_score"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Userid"),    QStringLiteral("Havetest"), QStringLiteral("Testid"),
                QStringLiteral("Starttime"), QStringLiteral("Endtime"),  QStringLiteral("Score"),
                QStringLiteral("Times")};
    if (table.compare(receiptTableName(), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Receipt"), QStringLiteral("Userid"), QStringLiteral("Testid")};
    QStringList columns{QStringLiteral("Userid"), QStringLiteral("Testid")};
    for (int c = 0; c <= 5; ++c)
        if (table.compare(analysisTableName(c), Qt::CaseInsensitive) == 0)
            columns << analysisAreaColumns(c);
    columns << QStringLiteral("Score");
    return columns;
}

namespace {
// One column as the server describes it, brought to the same form for all drivers.
struct ColumnInfo {
    QString name;
    bool text = false;
    int width = -1; // characters; -1 unlimited or unknown
    QString defaultValue;
    bool hasDefault = false;
};

// Returns none only when the query fails; a table the server shows no columns of gives an empty
// list, which CheckCatalog then reports column by column.
std::optional<std::vector<ColumnInfo>> columnsOf(const QString &table)
{
    std::vector<ColumnInfo> columns;
    static const QRegularExpression widthPattern(QStringLiteral("\\((\\d+)\\)"));
    if (settings().driver == QLatin1String("QSQLITE")) {
        // The table name comes from the fixed list; PRAGMA takes no parameter.
        if (!OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return std::nullopt;
        Recordset &rs = DbRecordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ColumnInfo c;
            c.name = rs.text(QStringLiteral("name"));
            const QString type = rs.text(QStringLiteral("type")).toUpper();
            c.text = type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))
                     || type.contains(QLatin1String("CLOB"));
            // SQLite reports the type as it was declared, so the width is read from its text:
            // VARCHAR(255) gives 255, while TEXT has no number and stays -1.
            const QRegularExpressionMatch m = widthPattern.match(type);
            if (c.text && m.hasMatch())
                c.width = m.captured(1).toInt();
            c.hasDefault = !rs.field(QStringLiteral("dflt_value")).isNull();
            c.defaultValue = rs.text(QStringLiteral("dflt_value"));
            columns.push_back(c);
        }
    } else {
        if (!OpenRecordset(QStringLiteral("SELECT column_name, data_type, character_maximum_length, column_default "
                                          "FROM information_schema.columns WHERE LOWER(table_name) = ?"),
                           {table.toLower()}))
            return std::nullopt;
        Recordset &rs = DbRecordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ColumnInfo c;
            c.name = rs.field(0).toString();
            const QString type = rs.field(1).toString().toLower();
            c.text = type.contains(QLatin1String("char")) || type.contains(QLatin1String("text"));
            // The server gives no length for a number column, hence the test for NULL; SQL Server
            // itself reports -1 for an unlimited text column, which fits the meaning of width.
            c.width = rs.field(2).isNull() ? -1 : rs.field(2).toInt();
            c.hasDefault = !rs.field(3).isNull();
            c.defaultValue = rs.field(3).toString();
            columns.push_back(c);
        }
    }
    DbRecordset().close();
    return columns;
}

// Decides by the column's name and not by its type in the catalog. Every expected column not
// listed here counts as a number and should have the default 0.
bool isTextColumn(const QString &column)
{
    static const QStringList texts{
        QStringLiteral("UserID"), QStringLiteral("UserName"),  QStringLiteral("Pwd"),     QStringLiteral("Department"),
        QStringLiteral("Class"),  QStringLiteral("Starttime"), QStringLiteral("Endtime"), QStringLiteral("Receipt")};
    return texts.contains(column, Qt::CaseInsensitive);
}

// "0", "(0)", "((0))" (SQL Server) and "'0'::integer" all say 0.
bool defaultIsZero(QString value)
{
    value.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('\''));
    const int cast = value.indexOf(QLatin1String("::"));
    if (cast >= 0)
        value.truncate(cast);
    return value.trimmed() == QLatin1String("0");
}

// A libsodium password hash string takes up to this many characters.
constexpr int passwordHashWidth = 128;
} // namespace

// Collects all findings instead of stopping at the first; only a database that cannot be opened
// ends the check at once. For each table the order is presence, rights, columns, and a failure at
// one step skips the later ones, whose messages would only repeat the same cause.
CatalogCheck CheckCatalog()
{
    CatalogCheck check;
    OpenConnection();
    QSqlDatabase db = DbConnection();
    if (!db.isOpen()) {
        check.errors << QStringLiteral("the database cannot be opened: %1").arg(LastDatabaseError());
        return check;
    }
    const QStringList present = db.tables();
    QString role;
    // Named as a statement must name it: PostgreSQL quotes a role whose name needs it.
    const QString currentRole = settings().driver == QLatin1String("QPSQL")
                                    ? QStringLiteral("SELECT quote_ident(CURRENT_USER)")
                                    : QStringLiteral("SELECT CURRENT_USER");
    // The role is needed only for the GRANT hint below. SQLite has no roles, and AccessTo reports
    // no missing rights there, so the empty name is never shown.
    if (settings().driver != QLatin1String("QSQLITE") && OpenRecordset(currentRole)) {
        role = DbRecordset().field(0).toString();
        DbRecordset().close();
    }
    for (const QString &table : catalogTableNames()) {
        const bool found = std::any_of(present.begin(), present.end(), [&](const QString &name) {
            return name.compare(table, Qt::CaseInsensitive) == 0;
        });
        if (!found) {
            check.errors << QStringLiteral("table %1 is missing").arg(table);
            continue;
        }
        // A role without rights on a table does not see its columns either (PostgreSQL
        // hides them from information_schema): the missing right is what to repair.
        const std::optional<TableAccess> access = AccessTo(table);
        if (access && !access->missingRights.isEmpty()) {
            const QString rights = access->missingRights.join(QStringLiteral(", "));
            check.errors << QStringLiteral("the database role %1 lacks %2 on table %3 (the tables' owner runs: "
                                           "GRANT %2 ON %3 TO %1;)")
                                .arg(role, rights, table);
            continue;
        }
        const std::optional<std::vector<ColumnInfo>> columns = columnsOf(table);
        if (!columns) {
            check.errors << QStringLiteral("the columns of %1 cannot be read: %2").arg(table, LastDatabaseError());
            continue;
        }
        for (const QString &expected : expectedColumns(table)) {
            // Case is ignored because PostgreSQL folds unquoted names to lower case: a column
            // created as T1_0 comes back as t1_0.
            const auto it = std::find_if(columns->begin(), columns->end(), [&](const ColumnInfo &c) {
                return c.name.compare(expected, Qt::CaseInsensitive) == 0;
            });
            if (it == columns->end()) {
                check.errors << QStringLiteral("column %1.%2 is missing").arg(table, expected);
                continue;
            }
            // A width of -1 means no known limit and passes. VARCHAR(60) is an error, as a hash
            // would not fit; the 255 of schemaStatements is enough.
            if (expected == QLatin1String("Pwd") && it->text && it->width >= 0 && it->width < passwordHashWidth)
                check.errors << QStringLiteral("column user_info.Pwd holds %1 characters; a password hash needs %2")
                                    .arg(it->width)
                                    .arg(passwordHashWidth);
            // Only a warning, unlike a missing column.
            if (!isTextColumn(expected) && (!it->hasDefault || !defaultIsZero(it->defaultValue)))
                check.warnings << QStringLiteral("column %1.%2 has no default 0 (Kestrum writes every value; "
                                                 "other tools may rely on it)")
                                      .arg(table, expected);
        }
    }
    return check;
}

// Compares table names only; columns and rights are left to CheckCatalog. The receipt table counts
// too, so a catalog that lacks just that one gives false.
bool SchemaExists()
{
    OpenConnection();
    QSqlDatabase db = DbConnection();
    if (!db.isOpen())
        return false;
    const QStringList present = db.tables();
    for (const QString &name : catalogTableNames()) {
        bool found = false;
        for (const QString &table : present)
            found = found || table.compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            return false;
    }
    return true;
}

// Creates only the tables that are missing and leaves existing ones as they are, so it can be run
// again on a complete or half-made catalog. It stops at the first statement that fails, and
// otherwise reports what SchemaExists finds afterwards.
bool CreateSchema()
{
    OpenConnection(CatalogFile::CreateIfMissing);
    QSqlDatabase db = DbConnection();
    if (!db.isOpen())
        return false;
    const QStringList present = db.tables();
    const QStringList names = catalogTableNames();
    const QStringList statements = schemaStatements(settings().driver);
    for (int i = 0; i < names.size(); ++i) {
        bool found = false;
        for (const QString &table : present)
            found = found || table.compare(names[i], Qt::CaseInsensitive) == 0;
        // The same index picks name and statement; this is where the two lists must agree.
        if (!found && !ExecuteSql(statements[i]))
            return false;
    }
    return SchemaExists();
}

// Asks the server once and keeps the answer per thread for as long as the connection's serial
// stays the same. Yes and no are both kept, so a receipt table added meanwhile is noticed only
// under another serial.
bool CatalogHoldsReceipts()
{
    // 0 means that nothing has been learnt yet on this thread.
    thread_local quint64 learntOn = 0;
    thread_local bool held = false;
    if (learntOn != 0 && learntOn == ConnectionSerial() && IsConnectionOpen())
        return held;
    const std::optional<TableAccess> access = AccessTo(receiptTableName());
    if (!access)
        return false; // not learnt: the connection failed, and the unit fails with it
    // A table on which a right is missing counts as not held.
    held = access->exists && access->missingRights.isEmpty();
    // Read after the query, so that the answer is tied to the connection in use once it has come
    // back.
    learntOn = ConnectionSerial();
    return held;
}

// Three outcomes must be told apart: none when the query failed, exists false when there is no
// such table, and otherwise the list of rights the current role lacks. On SQLite, which has no
// rights, that list stays empty.
std::optional<TableAccess> AccessTo(const QString &table)
{
    const QString name = table.toLower();
    const QString driver = settings().driver;
    TableAccess access;
    if (driver == QLatin1String("QSQLITE")) {
        if (!OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND LOWER(name) = ?"), {name}))
            return std::nullopt;
        access.exists = !DbRecordset().eof() && DbRecordset().field(0).toInt() > 0;
        DbRecordset().close();
        return access;
    }
    // Looked up by name in the server's own tables: a missing table or a right not held
    // is an answer, never an error (which would end a transaction on PostgreSQL).
    QVariantList values;
    QString statement;
    if (driver == QLatin1String("QPSQL")) {
        statement = QStringLiteral("SELECT has_table_privilege(c.oid, 'SELECT'), has_table_privilege(c.oid, 'INSERT'), "
                                   "has_table_privilege(c.oid, 'UPDATE'), has_table_privilege(c.oid, 'DELETE') "
                                   "FROM pg_class c WHERE c.oid = to_regclass(?)");
        // to_regclass gives NULL for an unknown name, so the query returns no row instead of
        // failing.
        values = {name};
    } else {
        statement =
            QStringLiteral("SELECT HAS_PERMS_BY_NAME(?, 'OBJECT', 'SELECT'), HAS_PERMS_BY_NAME(?, 'OBJECT', "
                           "'INSERT'), HAS_PERMS_BY_NAME(?, 'OBJECT', 'UPDATE'), HAS_PERMS_BY_NAME(?, 'OBJECT', "
                           "'DELETE') WHERE OBJECT_ID(?) IS NOT NULL");
        // The name is bound five times, once for each placeholder: four rights and the OBJECT_ID
        // test.
        values = {name, name, name, name, name};
    }
    if (!OpenRecordset(statement, values))
        return std::nullopt;
    Recordset &rs = DbRecordset();
    access.exists = !rs.eof();
    if (access.exists) {
        // Must stay in the order of the columns selected above, because the rights are matched to
        // the fields by position.
        const QStringList rights{QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                 QStringLiteral("DELETE")};
        for (int i = 0; i < rights.size(); ++i) {
            if (!rs.field(i).toBool())
                access.missingRights << rights[i];
        }
    }
    rs.close();
    return access;
}

namespace {

// The rights other roles hold on a table, role by role, from the table's access list
// (its owner, who holds every right, left out). None when they cannot be read.
using Grants = QMap<QString, QSet<QString>>;
// A table whose access list was never set gives no rows and so an empty map, which differs from
// none, the failed query. Role names are quoted by the server as needed, while PUBLIC stays a bare
// keyword, so each key can go into a GRANT statement unchanged.
std::optional<Grants> grantsOn(const QString &table)
{
    if (!OpenRecordset(QStringLiteral("SELECT CASE WHEN a.grantee = 0 THEN 'PUBLIC' "
                                      "ELSE quote_ident(pg_get_userbyid(a.grantee)) END, a.privilege_type "
                                      "FROM pg_class c, aclexplode(c.relacl) a "
                                      "WHERE c.oid = to_regclass(?) AND a.grantee <> c.relowner"),
                       {table.toLower()}))
        return std::nullopt;
    Grants grants;
    Recordset &rs = DbRecordset();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        grants[rs.field(0).toString()].insert(rs.field(1).toString());
    rs.close();
    return grants;
}

} // namespace

// Works in two passes: the first intersects the rights each role holds over the first tables, the
// second grants what is left of them on the later tables. If one role has SELECT and INSERT on
// user_info but only SELECT on exam_score, only SELECT is carried over. Other drivers get an empty
// result.
RightsRepair GrantRightsOfOtherTables()
{
    RightsRepair repair;
    if (settings().driver != QLatin1String("QPSQL"))
        return repair;
    // What every role holds on all the tables of the first catalogs...
    std::optional<Grants> common;
    // The optional stays empty until the first existing table is read, which keeps "no table yet"
    // apart from "no role holds a right on all of them". Tables that do not exist are skipped and
    // do not narrow the result.
    for (const QString &table : allTableNames()) {
        const std::optional<TableAccess> access = AccessTo(table);
        const std::optional<Grants> grants = access && access->exists ? grantsOn(table) : std::nullopt;
        if (!access || (access->exists && !grants)) {
            repair.error = LastDatabaseError();
            return repair;
        }
        if (!access->exists)
            continue;
        if (!common) {
            common = *grants;
            continue;
        }
        for (auto it = common->begin(); it != common->end();) {
            // A role without any right on this table yields an empty set here, so it loses all its
            // rights and is erased on the next line.
            it.value().intersect(grants->value(it.key()));
            it = it.value().isEmpty() ? common->erase(it) : std::next(it);
        }
    }
    if (!common)
        return repair;
    // ... is given on every table added since, in the order the rights are named.
    static const QStringList order{QStringLiteral("SELECT"), QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
                                   QStringLiteral("DELETE"), QStringLiteral("TRUNCATE"), QStringLiteral("REFERENCES"),
                                   QStringLiteral("TRIGGER")};
    const QStringList first = allTableNames();
    for (const QString &table : catalogTableNames()) {
        if (first.contains(table))
            continue;
        const std::optional<TableAccess> access = AccessTo(table);
        if (!access || !access->exists)
            continue;
        const std::optional<Grants> grants = grantsOn(table);
        if (!grants) {
            repair.error = LastDatabaseError();
            return repair;
        }
        for (auto it = common->cbegin(); it != common->cend(); ++it) {
            QStringList rights;
            // Rights the role already holds on the table are left out, so a second run after a
            // successful one grants nothing.
            for (const QString &right : order)
                if (it.value().contains(right) && !grants->value(it.key()).contains(right))
                    rights << right;
            if (rights.isEmpty())
                continue;
            // The role's name comes quoted from the server; the table from the fixed list.
            const QString grant =
                QStringLiteral("GRANT %1 ON %2 TO %3;").arg(rights.join(QStringLiteral(", ")), table, it.key());
            (ExecuteSql(grant) ? repair.granted : repair.refused) << grant;
        }
    }
    return repair;
}

} // namespace data
