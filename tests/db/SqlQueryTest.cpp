#include "db/SqlQuery.h"
#include "db/DataSource.h"
#include "db/SqlConnection.h"
#include "db/SqlUrl.h"
#include "platform/Exceptions.h"
#include "tests/common/TestHelpers.h"
#include "tests/db/SqlTestDatabases.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Two orders with lines, an order without lines, and a row whose number is text.
QByteArray OrdersScript(TSqlBackend backend)
{
    // Qt's SQLite driver types a column by its declared type name: REAL, not DOUBLE PRECISION.
    const QByteArray binary = backend == TSqlBackend::Sqlite ? "BLOB" : "BYTEA";
    const QByteArray real = backend == TSqlBackend::Sqlite ? "REAL" : "DOUBLE PRECISION";
    const QByteArray bytes = backend == TSqlBackend::Sqlite ? "X'00ff41'" : "decode('00ff41','hex')";
    return "CREATE TABLE orders (code INTEGER, name VARCHAR(20), total " + real
        + ", due DATE,\n"
          "    paid BOOLEAN, note TEXT, picture "
        + binary
        + ");\n"
          "INSERT INTO orders VALUES (1, 'Café ''Zé''', 10.5, '2026-11-03', TRUE, 'a\nb', "
        + bytes
        + "),\n"
          "    (2, 'Second', -0.25, NULL, FALSE, NULL, NULL), (3, 'Empty', 0, '2026-12-31', FALSE, '', "
          "NULL);\n"
          "CREATE TABLE lines (order_code INTEGER, seq INTEGER, product VARCHAR(10), qty NUMERIC);\n"
          "INSERT INTO lines VALUES (2, 2, 'B', 2), (1, 1, 'A', 1.5), (2, 1, 'C', 3), (1, 2, 'D', 1000);\n"
          "CREATE TABLE odd (code INTEGER, amount TEXT);\n"
          "INSERT INTO odd VALUES (1, '12.5'), (2, 'abc');\n";
}

class SqlQueryTest : public ::testing::TestWithParam<TSqlBackend> {
protected:
    void SetUp() override
    {
        m_database = std::make_unique<TScratchDatabase>(GetParam());
        ASSERT_EQ(m_database->Load(OrdersScript(GetParam())), QString());
        m_connection = new TSqlConnection(&m_owner);
        m_connection->SetUrl(m_database->Url());
    }

    TSqlQuery* Query(const QString& name, const QString& sql)
    {
        auto* query = new TSqlQuery(&m_owner);
        query->SetName(name);
        query->SetConnection(m_connection);
        query->SetSQL(sql);
        return query;
    }

    std::unique_ptr<TScratchDatabase> m_database;
    TComponent m_owner { nullptr };
    TSqlConnection* m_connection = nullptr;
};

} // namespace

TEST_P(SqlQueryTest, FieldsAreTypedFromTheDriversMetadata)
{
    TSqlQuery* query
        = Query(u"Orders"_s, u"SELECT code, name, total, paid, picture, due FROM orders ORDER BY code"_s);
    query->Open();
    struct Case {
        const char* field;
        TFieldType type;
        QVariant first;
    };
    // SQLite keeps a date as text, and says so.
    const bool sqlite = GetParam() == TSqlBackend::Sqlite;
    const Case cases[] = {
        { "code", TFieldType::ftInteger, 1 },
        { "name", TFieldType::ftString, u"Café 'Zé'"_s },
        { "total", TFieldType::ftFloat, 10.5 },
        { "paid", TFieldType::ftBoolean, true },
        { "picture", TFieldType::ftBlob, QByteArray("\x00\xff\x41", 3) },
        { "due", sqlite ? TFieldType::ftString : TFieldType::ftDate,
            sqlite ? QVariant(u"2026-11-03"_s) : QVariant(QDate(2026, 11, 3)) },
    };
    ASSERT_EQ(query->FieldCount(), int(std::size(cases)));
    for (const Case& c : cases) {
        const TField* field = query->FindField(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->DataType(), c.type)
            << c.field << " is " << FieldTypeName(field->DataType()).toStdString();
        EXPECT_EQ(field->Value(), c.first) << c.field;
    }
    EXPECT_EQ(query->RecordCount(), 3);
    query->Next();
    EXPECT_TRUE(query->FieldByName(u"picture")->IsNull());
    EXPECT_EQ(query->FieldByName(u"total")->AsFloat(), -0.25);
    EXPECT_FALSE(query->FieldByName(u"paid")->Value().toBool());
}

TEST_P(SqlQueryTest, DeclaredFieldsConvertWhatTheDatabaseHolds)
{
    TSqlQuery* query = Query(u"Orders"_s, u"SELECT due, note, code, total FROM orders ORDER BY code"_s);
    query->AddField(u"CODE"_s, TFieldType::ftFloat);
    query->AddField(u"DUE"_s, TFieldType::ftDate);
    query->AddField(u"NOTE"_s, TFieldType::ftMemo);
    query->AddField(u"TOTAL"_s, TFieldType::ftCurrency);
    query->Open();
    EXPECT_EQ(query->FieldByName(u"DUE")->Value(), QVariant(QDate(2026, 11, 3)));
    EXPECT_EQ(query->FieldByName(u"NOTE")->AsString(), u"a\nb"_s);
    EXPECT_EQ(query->FieldByName(u"CODE")->Value(), QVariant(1.0));
    ASSERT_TRUE(query->Locate(u"CODE", u"3"_s));
    EXPECT_EQ(query->FieldByName(u"DUE")->Value(), QVariant(QDate(2026, 12, 31)));
    EXPECT_TRUE(query->FieldByName(u"NOTE")->IsNull()) << "an empty text reads as null, as in a table";
    EXPECT_FALSE(query->Locate(u"CODE", u"4"_s));
}

TEST_P(SqlQueryTest, TextNumbersAreReadInSqlNotationWhateverTheLocale)
{
    TSqlQuery* query = Query(u"Odd"_s, u"SELECT amount FROM odd WHERE code = 1"_s);
    query->AddField(u"amount"_s, TFieldType::ftFloat);
    query->Open();
    EXPECT_EQ(query->FieldByName(u"amount")->AsFloat(), 12.5);
}

TEST_P(SqlQueryTest, DetailQueryRunsAgainForEachMasterRecord)
{
    TSqlQuery* orders = Query(u"Orders"_s, u"SELECT code FROM orders ORDER BY code"_s);
    auto* ordersSource = new TDataSource(&m_owner);
    ordersSource->SetDataSet(orders);
    TSqlQuery* lines
        = Query(u"Lines"_s, u"SELECT seq, product, qty FROM lines WHERE order_code = :code ORDER BY seq"_s);
    lines->SetParamSource(ordersSource);
    EXPECT_EQ(lines->ParamNames(), QStringList { u"code"_s });
    orders->Open();
    lines->Open();
    struct Case {
        int order;
        QStringList products;
        double lastQuantity;
    };
    const Case cases[] = { { 1, { u"A"_s, u"D"_s }, 1000 }, { 2, { u"C"_s, u"B"_s }, 2 }, { 3, {}, 0 } };
    for (const Case& c : cases) {
        ASSERT_FALSE(orders->Eof()) << "order " << c.order;
        EXPECT_EQ(orders->FieldByName(u"code")->AsInteger(), c.order);
        QStringList products;
        double quantity = 0;
        for (lines->First(); !lines->Eof(); lines->Next()) {
            products.append(lines->FieldByName(u"product")->AsString());
            quantity = lines->FieldByName(u"qty")->AsFloat();
        }
        EXPECT_EQ(products, c.products) << "order " << c.order;
        EXPECT_EQ(lines->RecordCount(), c.products.size()) << "order " << c.order;
        EXPECT_EQ(quantity, c.lastQuantity) << "order " << c.order;
        orders->Next();
    }
    EXPECT_TRUE(orders->Eof());
    ASSERT_TRUE(orders->Locate(u"code", u"2"_s));
    EXPECT_EQ(lines->RecordCount(), 2) << "a located master moves the detail too";
    orders->Close();
    EXPECT_EQ(lines->RecordCount(), 0) << "a closed master leaves the detail empty";
    EXPECT_TRUE(lines->Eof());
}

TEST_P(SqlQueryTest, DetailOpenedBeforeItsMasterHasARecordTakesItsColumnsAllTheSame)
{
    TSqlQuery* orders = Query(u"Orders"_s, u"SELECT code FROM orders WHERE code > 100"_s);
    auto* ordersSource = new TDataSource(&m_owner);
    ordersSource->SetDataSet(orders);
    TSqlQuery* lines = Query(u"Lines"_s, u"SELECT seq, product FROM lines WHERE order_code = :code"_s);
    lines->SetParamSource(ordersSource);
    orders->Open();
    lines->Open();
    EXPECT_EQ(lines->RecordCount(), 0);
    ASSERT_EQ(lines->FieldCount(), 2);
    EXPECT_EQ(lines->Field(1)->FieldName(), u"product"_s);
}

TEST_P(SqlQueryTest, GivenParameterValueWinsOverTheMaster)
{
    TSqlQuery* lines
        = Query(u"Lines"_s, u"SELECT product FROM lines WHERE order_code = :code AND seq = :seq"_s);
    lines->SetParam(u"code"_s, 2);
    lines->SetParam(u"SEQ"_s, 2);
    lines->Open();
    ASSERT_EQ(lines->RecordCount(), 1);
    EXPECT_EQ(lines->FieldByName(u"product")->AsString(), u"B"_s);
}

TEST_P(SqlQueryTest, FaultsNameTheQueryTheDatabaseAndWhatIsWrong)
{
    struct Case {
        const char* what;
        QString sql;
        QString declaredField;
        TFieldType declaredType;
        QString sqliteFault;
        QString postgresFault;
    };
    const Case cases[] = {
        { "missing table", u"SELECT code FROM nowhere"_s, {}, TFieldType::ftString,
            u"no such table: nowhere"_s, u"relation \"nowhere\" does not exist"_s },
        { "missing column", u"SELECT colour FROM orders"_s, {}, TFieldType::ftString,
            u"no such column: colour"_s, u"column \"colour\" does not exist"_s },
        { "declared field not in the result", u"SELECT code FROM orders"_s, u"NAME"_s, TFieldType::ftString,
            u"the result has no column for the field \"NAME\" (string)"_s,
            u"the result has no column for the field \"NAME\" (string)"_s },
        { "value that does not convert", u"SELECT code, amount FROM odd ORDER BY code"_s, u"amount"_s,
            TFieldType::ftFloat, u"record 2, field \"amount\": \"abc\" is not a valid float value"_s,
            u"record 2, field \"amount\": \"abc\" is not a valid float value"_s },
        { "parameter without a value", u"SELECT code FROM orders WHERE code = :wanted"_s, {},
            TFieldType::ftString, u"the parameter :wanted has no value"_s,
            u"the parameter :wanted has no value"_s },
    };
    for (const Case& c : cases) {
        TSqlQuery* query = Query(u"Broken"_s, c.sql);
        if (!c.declaredField.isEmpty())
            query->AddField(c.declaredField, c.declaredType);
        const QString error = ErrorOf([&] { query->Open(); });
        const QString expected = GetParam() == TSqlBackend::Sqlite ? c.sqliteFault : c.postgresFault;
        EXPECT_TRUE(error.startsWith(u"Broken on \"%1\", SQL \"%2\": "_s.arg(m_database->Url(), c.sql)))
            << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(expected)) << c.what << ": " << error.toStdString();
        EXPECT_FALSE(query->Active()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SqlQueryTest,
    ::testing::Values(TSqlBackend::Sqlite, TSqlBackend::PostgreSql),
    [](const auto& info) { return std::string(BackendName(info.param)); });

TEST(SqlConnection, FailuresNameTheUrlWithItsPasswordHidden)
{
    const QTemporaryDir dir;
    struct Case {
        QString url;
        QString expected;
    };
    const QString missing = dir.filePath(u"missing.db"_s);
    const QString socket = PostgresSocketDir();
    const Case cases[] = {
        { u"sqlite://"_s + missing,
            u"Database \"sqlite://%1\": the file \"%1\" does not exist"_s.arg(missing) },
        { u"sqlite://"_s + dir.path(), u"\"%1\" is not a file"_s.arg(dir.path()) },
        { u"sqlite://host/x.db"_s, u"an SQLite URL names a file, not a host"_s },
        { u"postgresql://postgres:s3cret@/no_such_db?host=%1&port=%2"_s.arg(socket).arg(PostgresPort()),
            u"Database \"postgresql://postgres:***@/no_such_db?host=%1&port=%2\": cannot connect: "_s
                .arg(socket)
                .arg(PostgresPort()) },
        { u"postgresql://ana:s3cret@db.example:99999/orders"_s,
            u"Database URL \"postgresql://ana:***@db.example:99999/orders\": the port \"99999\" is not a "
            u"number "
            "from 1 to 65535"_s },
        { u"nosuchdriver://x/y"_s, u"the Qt SQL driver NOSUCHDRIVER is not installed"_s },
        { u"orders.db"_s, u"not a database URL"_s },
    };
    for (const Case& c : cases) {
        TSqlConnection connection(nullptr);
        connection.SetUrl(c.url);
        const QString error = ErrorOf([&] { connection.Open(); });
        EXPECT_TRUE(error.contains(c.expected)) << c.url.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(error.contains(u"s3cret"_s)) << error.toStdString();
        EXPECT_FALSE(connection.Connected());
    }
    EXPECT_FALSE(QFile::exists(missing)) << "a read-only connection creates no database";
}

TEST(SqlUrl, PartsOfEachForm)
{
    struct Case {
        QString url;
        QString driver, host;
        int port;
        QString user, password, database, options;
    };
    const Case cases[] = {
        { u"sqlite:///var/lib/orders.db"_s, u"QSQLITE"_s, {}, -1, {}, {}, u"/var/lib/orders.db"_s, {} },
        { u"sqlite:orders.db"_s, u"QSQLITE"_s, {}, -1, {}, {}, u"orders.db"_s, {} },
        { u"postgresql://ana@db.example/compras"_s, u"QPSQL"_s, u"db.example"_s, -1, u"ana"_s, {},
            u"compras"_s, {} },
        { u"postgres://ana:p%40ss@db.example:5433/compras?sslmode=require&connect_timeout=5"_s, u"QPSQL"_s,
            u"db.example"_s, 5433, u"ana"_s, u"p@ss"_s, u"compras"_s,
            u"sslmode=require;connect_timeout=5"_s },
        { u"postgresql://postgres@/t?host=/tmp/pg&port=5499"_s, u"QPSQL"_s, u"/tmp/pg"_s, 5499, u"postgres"_s,
            {}, u"t"_s, {} },
        { u"mysql://root@[::1]:3306/shop"_s, u"QMYSQL"_s, u"::1"_s, 3306, u"root"_s, {}, u"shop"_s, {} },
    };
    for (const Case& c : cases) {
        const TSqlUrl url = ParseSqlUrl(c.url);
        const QString where = c.url;
        EXPECT_EQ(url.driver, c.driver) << where.toStdString();
        EXPECT_EQ(url.host, c.host) << where.toStdString();
        EXPECT_EQ(url.port, c.port) << where.toStdString();
        EXPECT_EQ(url.user, c.user) << where.toStdString();
        EXPECT_EQ(url.password, c.password) << where.toStdString();
        EXPECT_EQ(url.database, c.database) << where.toStdString();
        EXPECT_EQ(url.options, c.options) << where.toStdString();
    }
}

TEST(SqlUrl, PasswordsAreHiddenInEveryMessage)
{
    struct Case {
        QString url;
        QString shown;
    };
    const Case cases[] = {
        { u"postgresql://ana:p@ss:x@host/db"_s, u"postgresql://ana:***@host/db"_s },
        { u"postgresql://h/db?user=a&password=x1&sslmode=y"_s,
            u"postgresql://h/db?user=a&password=***&sslmode=y"_s },
        // An unencoded "/" ends the password where the URL's parts are read, not where it ends.
        { u"postgresql://ana:se/cr3t@host/db"_s, u"postgresql://ana:***@host/db"_s },
        { u"postgresql://ana@host/db"_s, u"postgresql://ana@host/db"_s },
        { u"sqlite:///srv/a:b@c.db"_s, u"sqlite:///srv/a:b@c.db"_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HideUrlPassword(c.url), c.shown) << c.url.toStdString();
    const QString error = ErrorOf([] { ParseSqlUrl(u"postgresql://ana:se/cr3t@host/db"_s); });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(u"cr3t"_s)) << error.toStdString();
}
