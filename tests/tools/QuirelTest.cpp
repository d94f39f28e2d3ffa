// quirel as a script runs it: the example layout rendered from the sample database, and the
// message and exit code of every kind of bad run.
#include "tests/common/TestHelpers.h"
#include "tests/filters/PdfTestTools.h"
#include "tests/tools/QuirelRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Example()
{
    return QStringLiteral(QUIREL_SOURCE_DIR "/examples/supplier-list.json");
}

QString SqlExample()
{
    return QStringLiteral(QUIREL_SOURCE_DIR "/examples/order-items-sql.json");
}

QString SampleDatabase()
{
    return QStringLiteral(QUIREL_BINARY_DIR "/sampledb");
}

} // namespace

TEST(Quirel, RendersTheExampleLayoutFromTheSampleDatabase)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir dir(work.path());
    const TQuirelRun run
        = RunQuirel({ u"render"_s, Example(), u"--data"_s, SampleDatabase(), u"--pdf"_s, u"list.pdf"_s,
                        u"--xls"_s, u"list.xls"_s, u"--rpf"_s, u"list.rpf"_s },
            work.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden),
        QStringList({ u"list.pdf"_s, u"list.rpf"_s, u"list.xls"_s }))
        << "the three outputs and no temporary file";

    const QStringList lines = PdfLines(dir.filePath(u"list.pdf"_s));
    // Sorted by company name, as the layout's table says; the city column is a formula.
    const QStringList rows { u"F004 Comercial Três Irmãos Belo Horizonte / MG (11) 4000-0004"_s,
        u"F003 Distribuidora Paraná de Rolamentos Curitiba / PR (11) 4000-0003"_s,
        u"F002 Ferragens São Jorge São Paulo / SP (11) 4000-0002"_s,
        u"F005 Hidráulica Bahia Salvador / BA (11) 4000-0005"_s,
        u"F001 Metalúrgica Gaúcha Ltda. Caxias do Sul / RS (11) 4000-0001"_s,
        u"F006 Plásticos Conceição Joinville / SC (11) 4000-0006"_s };
    qsizetype at = 0;
    for (const QString& row : rows) {
        const qsizetype found = lines.indexOf(row, at);
        EXPECT_GE(found, at) << "missing or out of order: " << row.toStdString();
        at = std::max(at, found);
    }
    EXPECT_TRUE(lines.contains(u"Fornecedores: 6"_s));
    EXPECT_TRUE(lines.contains(u"Página 1"_s));
    QFile xls(dir.filePath(u"list.xls"_s));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xls.read(8) == QByteArray::fromHex("d0cf11e0a1b11ae1")) << "a compound document";
}

TEST(Quirel, BadRunsExitWithTwoAndSayWhy)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir dir(work.path());
    QFile broken(dir.filePath(u"broken.json"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(
        "{\n  \"format\": \"QuirelReport layout\",\n  \"version\": 1,\n  \"components\": [\n"
        "    { \"class\": \"TRLReport\", \"name\": \"R\", \"properties\": { \"Titel\": \"x\" } }\n  ]\n}\n");
    broken.close();
    // A database file without tables, outside the folder whose files the cases count.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString empty = QDir(other.path()).filePath(u"empty.db"_s);
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    struct Case {
        QStringList arguments;
        QString message;
        QString messages = u"en_US.UTF-8"_s;
        /// More of the message, when its start cannot say all.
        QString also = {};
    };
    const auto sqlRun = [&](const QString& connection) {
        return QStringList { u"render"_s, SqlExample(), u"--connection"_s, connection, u"--pdf"_s,
            u"out.pdf"_s };
    };
    const QString absent = u"orders=postgresql://postgres:s3cret@/orders?host=%1&port=5499"_s.arg(
        QDir(other.path()).filePath(u"no-server"_s));
    const QStringList brokenRun { u"render"_s, u"broken.json"_s, u"--data"_s, SampleDatabase(), u"--pdf"_s,
        u"out.pdf"_s };
    const Case cases[] = {
        { brokenRun, u"quirel: broken.json:5:58: R: unknown property Titel of TRLReport\n"_s },
        { brokenRun, u"quirel: broken.json:5:58: R: propriedade Titel desconhecida em TRLReport\n"_s,
            u"pt_BR.UTF-8"_s },
        { { u"render"_s, u"none.json"_s, u"--data"_s, SampleDatabase(), u"--pdf"_s, u"out.pdf"_s },
            u"quirel: Cannot read layout none.json: No such file or directory\n"_s },
        // The tables of the layout are not in that folder: the reader's message names the table.
        { { u"render"_s, Example(), u"--data"_s, work.path(), u"--pdf"_s, u"out.pdf"_s }, u"Acadforn.DB"_s },
        { { u"render"_s, Example(), u"--pdf"_s, u"out.pdf"_s },
            u"quirel: render needs --data DIR, the folder of the layout's tables\n"_s },
        { { u"show"_s, Example() }, u"quirel: the only command is render\n"_s },
        { { u"render"_s, Example(), u"--data"_s, SampleDatabase(), u"--odt"_s, u"out.odt"_s },
            u"quirel: unknown option --odt\n"_s },
        { { u"render"_s, SqlExample(), u"--pdf"_s, u"out.pdf"_s },
            u"quirel: %1:8:13: Ordem: \"orders\" is neither a database URL nor the name of a connection the "
            u"program has\n"_s.arg(SqlExample()) },
        { sqlRun(u"sqlite:///srv/orders.db"_s),
            u"quirel: --connection needs NAME=URL, such as orders=sqlite:///srv/orders.db\n"_s },
        { sqlRun(u"orders=sqlite://"_s + empty)
                + QStringList { u"--connection"_s, u"Orders=sqlite://"_s + empty },
            u"quirel: --connection Orders is given twice\n"_s },
        { sqlRun(u"orders=postgres://ana:s3cret@db.example"_s),
            u"quirel: Database URL \"postgres://ana:***@db.example\": the URL names no database\n"_s },
        { sqlRun(absent),
            u"quirel: Database \"%1\": cannot connect: "_s.arg(
                absent.mid(7).replace(u"s3cret"_s, u"***"_s)) },
        { sqlRun(u"orders=sqlite://"_s + empty),
            u"quirel: Ordem on \"sqlite://%1\", SQL \"SELECT \"CODIGO\", \"DATA_DIGITACAO\""_s.arg(empty),
            u"en_US.UTF-8"_s, u"no such table: OrdemCompra"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const TQuirelRun run = RunQuirel(c.arguments, work.path(), c.messages);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(c.message) || (run.err.contains(c.message) && c.message.size() < 20))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.also)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(u"s3cret"_s)) << "a password in a message";
        EXPECT_FALSE(dir.exists(u"out.pdf"_s)) << "a failed run writes nothing";
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList { u"broken.json"_s });
    }
}
