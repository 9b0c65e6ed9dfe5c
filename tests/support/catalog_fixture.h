#pragma once
// A fresh catalog for every test: an SQLite file in a temporary folder, or the
// tables of a PostgreSQL database of this test process on the cluster the test
// command started (KESTRUM_TEST_PG_HOST, KESTRUM_TEST_PG_PORT, KESTRUM_TEST_PG_USER).
//
//   class LoginTest : public testsupport::CatalogTest {};
//
// A fixture with its own SetUp calls CatalogTest::SetUp() first and returns when
// IsSkipped() || HasFatalFailure() (the PostgreSQL cases skip without a cluster).
//   TEST_P(LoginTest, ...) { ... }
//   KESTRUM_CATALOG_TESTS(LoginTest);

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

enum class Backend { Sqlite, Postgres };

std::vector<Backend> availableBackends();
std::string backendName(const ::testing::TestParamInfo<Backend> &info);

class CatalogTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds an account with its zero rows, as account creation does.
    void addAccount(const QString &id, const QString &name, const QString &password, int level = 0,
                    const QString &department = QStringLiteral("数学系"),
                    const QString &className = QStringLiteral("2401"));
    // The first column of the first row of a query (on the shared connection).
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    int count(const QString &table, const QString &userId);

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace testsupport

#define KESTRUM_CATALOG_TESTS(Fixture)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(Db, Fixture, ::testing::ValuesIn(::testsupport::availableBackends()),                     \
                             ::testsupport::backendName)
