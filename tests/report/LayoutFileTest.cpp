// Layout files: building by name in any order, save and load round trips, and the message of
// every kind of broken layout, which never leaves part of a report behind.
#include "db/DataSource.h"
#include "db/MemoryDataSet.h"
#include "db/OpenDataSets.h"
#include "db/SqlConnection.h"
#include "db/SqlQuery.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "report/RLImage.h"
#include "report/RLLabel.h"
#include "report/RLLayoutFile.h"
#include "report/RLReport.h"
#include "report/RLReportBuilder.h"
#include "tests/common/TestHelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A report with a band and a label, a data text on the owner's data source "DSItems", and room
/// for one more component or property, substituted at @COMPONENT@ and @PROPERTY@.
const QByteArray kLayout = R"({
    "format": "QuirelReport layout",
    "version": 1,
    "components": [
        { "class": "TRLReport", "name": "Report", "properties": { "DataSource": "DSItems" } },
        { "class": "TRLBand", "name": "Band", "parent": "Report",
          "properties": { "BandType": "btDetail", "Height": 30 } },
        { "class": "TRLLabel", "name": "Label", "parent": "Band",
          "properties": { "Left": 10, "Top": 4, "Caption": "Total", @PROPERTY@ "AutoSize": true } },
        { "class": "TRLDBText", "name": "Text", "parent": "Band",
          "properties": { "Left": 100, "DataSource": "DSItems", "DataField": "NAME" } }
        @COMPONENT@
    ]
})"_ba;

QByteArray Layout(const QByteArray& property, const QByteArray& component = {})
{
    QByteArray text = kLayout;
    return text.replace("@PROPERTY@", property).replace("@COMPONENT@", component);
}

/// Two queries: orders from an SQLite file beside the layout, with declared fields and a fixed
/// parameter, and their lines through the owner's connection "warehouse", one order's at a time.
/// The section takes lines 4 to 10 of the layout.
const QByteArray kQueries = R"(
    "queries": [
        { "name": "Orders", "dataSource": "DSOrders", "connection": "sqlite:orders.db",
          "sql": "SELECT code, name FROM orders WHERE code = :CODE", "params": { "CODE": 7 },
          "fields": [ { "name": "CODE", "type": "ftInteger" }, { "name": "NAME", "type": "ftString", "size": 20 } ] },
        { "name": "Lines", "dataSource": "DSLines", "connection": "warehouse",
          "sql": "SELECT seq, product FROM lines WHERE order_code = :CODE ORDER BY seq", "paramSource": "DSOrders" }
    ],)"_ba;

/// kLayout with kQueries, changed by `from` -> `to` pairs; the data text reads the lines.
QByteArray WithQueries(const std::vector<std::pair<QByteArray, QByteArray>>& changes = {})
{
    QByteArray text = kLayout;
    text.replace("\"version\": 1,", "\"version\": 1," + kQueries);
    text.replace("\"Left\": 100, \"DataSource\": \"DSItems\"", "\"Left\": 100, \"DataSource\": \"DSLines\"");
    for (const auto& [from, to] : changes)
        text.replace(from, to);
    return text.replace("@PROPERTY@", "").replace("@COMPONENT@", "");
}

/// The component of that name among a saved layout's components.
QJsonObject SavedComponent(const QByteArray& saved, const QString& name)
{
    for (const QJsonValue& component : QJsonDocument::fromJson(saved)[u"components"_s].toArray()) {
        if (component[u"name"_s].toString() == name)
            return component.toObject();
    }
    return {};
}

QByteArray DataUri(const char* type, const QByteArray& file)
{
    return "data:" + QByteArray(type) + ";base64," + file.toBase64();
}

/// An owner with the data source layouts bind to, and the connection "warehouse" they may name.
struct Owner {
    Owner()
    {
        auto* items = new TMemoryDataSet(&owner);
        items->SetName(u"Items"_s);
        auto* source = new TDataSource(&owner);
        source->SetName(u"DSItems"_s);
        source->SetDataSet(items);
        warehouse = new TSqlConnection(&owner);
        warehouse->SetName(u"warehouse"_s);
        warehouse->SetUrl(u"postgresql://report@db.example/warehouse"_s);
    }
    int ComponentCount() const { return owner.ComponentCount(); }
    TComponent owner { nullptr };
    TSqlConnection* warehouse = nullptr;
};

QJsonObject SavedQuery(const QByteArray& saved, const QString& name)
{
    for (const QJsonValue& query : QJsonDocument::fromJson(saved)[u"queries"_s].toArray()) {
        if (query[u"name"_s].toString() == name)
            return query.toObject();
    }
    return {};
}

/// Runs SQL statements on a new SQLite file.
QString MakeSqliteFile(const QString& file, const QStringList& statements)
{
    const QString name = u"layout-test-writer"_s;
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(file);
        if (!database.open())
            error = database.lastError().text();
        for (const QString& statement : statements) {
            QSqlQuery query(database);
            if (error.isEmpty() && !query.exec(statement))
                error = statement + u": "_s + query.lastError().text();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

TEST(LayoutFile, BuildingInAnyOrderGivesTheSameControl)
{
    // Every order of the same writes: a fit on the way would size the label from half-set values.
    const std::vector<std::pair<QString, TVariant>> writes { { u"Caption"_s, TVariant(u"Valor total"_s) },
        { u"Alignment"_s, TVariant(u"taRightJustify"_s) }, { u"Font.Height"_s, TVariant(-16) },
        { u"AutoSize"_s, TVariant(true) }, { u"Left"_s, TVariant(200) }, { u"Width"_s, TVariant(150) } };
    std::vector<size_t> order { 0, 1, 2, 3, 4, 5 };
    std::optional<TRect> first;
    do {
        TComponent owner(nullptr);
        TRLReportBuilder builder(owner);
        builder.Create(u"TRLReport"_s, u"Report"_s, nullptr);
        builder.Create(u"TRLBand"_s, u"Band"_s, builder.FindControl(u"Report"_s));
        auto* label = dynamic_cast<TRLLabel*>(
            builder.Create(u"TRLLabel"_s, u"Label"_s, builder.FindControl(u"Band"_s)));
        for (size_t index : order)
            builder.Set(writes[index].first, writes[index].second);
        builder.Finish();
        ASSERT_NE(label, nullptr);
        if (!first)
            first = label->BoundsRect();
        EXPECT_EQ(label->BoundsRect(), *first);
    } while (std::next_permutation(order.begin(), order.end()));
    // Right-justified and auto-sized: the right edge stays where Left + Width put it.
    EXPECT_EQ(first->Right, 350);
    EXPECT_LT(first->Width(), 150);
}

TEST(LayoutFile, SaveThenLoadKeepsEveryProperty)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 10));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const QByteArray bitmap = SaveBitmap(image);
    // The label's holder comes later in the file; pictures keep their files' bytes.
    QByteArray rich = Layout(R"("Borders": { "Sides": "sdCustom", "DrawLeft": true, "Width": 3 },
        "Holder": "Shape", "HoldStyle": "hsVertically", "SecondHolder": "Text",
        "Font": { "Name": "Verdana", "Height": -12, "Style": ["fsBold", "fsUnderline"], "Charset": 0 },)",
        R"(, { "class": "TRLDraw", "name": "Shape", "parent": "Band",
               "properties": { "DrawKind": "dkCustom", "DrawData": "0 0\n10 5\n0 10", "Angle": 12.5,
                               "Pen": { "Width": 2, "Style": "psDot" }, "Brush": { "Style": "bsCross" } } },
             { "class": "TRLDetailGrid", "name": "Grid", "parent": "Report",
               "properties": { "ColCount": 3, "ColSpacing": 2.5, "Organization": "goInColumns",
                               "Margins": { "LeftMargin": 4 } } },
             { "class": "TRLImage", "name": "Logo", "parent": "Band",
               "properties": { "Left": 300, "Stretch": true, "Picture": "@PNG@" } },
             { "class": "TRLBand", "name": "Summary", "parent": "Report",
               "properties": { "BandType": "btSummary", "Background": { "AutoSize": true, "Picture": "@BMP@" } } })");
    rich.replace("@PNG@", DataUri("image/png", png)).replace("@BMP@", DataUri("image/bmp", bitmap));
    Owner first;
    const QByteArray saved = SaveLayout(*LoadLayout(first.owner, rich, u"rich.json"_s));
    Owner second;
    const QByteArray again = SaveLayout(*LoadLayout(second.owner, saved, u"saved.json"_s));
    EXPECT_EQ(again, saved);
    // The picture drawn is the file's, byte for byte, whatever Qt would encode today.
    auto* logo = dynamic_cast<TRLImage*>(second.owner.FindComponent(u"Logo"_s));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->PictureFile(), png);
    EXPECT_EQ(logo->Picture().pixel(2, 1), image.pixel(2, 1));
    EXPECT_EQ(SavedComponent(saved, u"Logo"_s)[u"properties"_s][u"Picture"_s].toString().toLatin1(),
        DataUri("image/png", png));
    const QJsonObject summary
        = SavedComponent(saved, u"Summary"_s)[u"properties"_s][u"Background"_s].toObject();
    EXPECT_EQ(summary[u"Picture"_s].toString().toLatin1(), DataUri("image/bmp", bitmap));
    EXPECT_EQ(summary[u"Width"_s].toInt(), 3) << "the background took the picture's size";
    const QJsonObject held = SavedComponent(saved, u"Label"_s)[u"properties"_s].toObject();
    EXPECT_EQ(held[u"Holder"_s].toString(), u"Shape"_s);
    EXPECT_EQ(held[u"SecondHolder"_s].toString(), u"Text"_s);
    EXPECT_EQ(held[u"HoldStyle"_s].toString(), u"hsVertically"_s);
    auto* heldLabel = dynamic_cast<TRLCustomControl*>(second.owner.FindComponent(u"Label"_s));
    ASSERT_NE(heldLabel, nullptr);
    EXPECT_EQ(heldLabel->Holder(), second.owner.FindComponent(u"Shape"_s));
    // What the file set is in what was saved, not the defaults.
    const QJsonObject label = QJsonDocument::fromJson(saved)[u"components"_s][2][u"properties"_s].toObject();
    EXPECT_EQ(label[u"Borders"_s][u"Width"_s].toInt(), 3);
    EXPECT_EQ(label[u"Font"_s][u"Style"_s].toArray().size(), 2);
    const QJsonObject shape = QJsonDocument::fromJson(saved)[u"components"_s][4][u"properties"_s].toObject();
    EXPECT_EQ(shape[u"DrawData"_s].toString(), u"0 0\n10 5\n0 10"_s);
    EXPECT_EQ(shape[u"Pen"_s][u"Style"_s].toString(), u"psDot"_s);
}

TEST(LayoutFile, QueriesSaveAsWritten)
{
    Owner first;
    const QByteArray saved = SaveLayout(*LoadLayout(first.owner, WithQueries(), u"queries.json"_s));
    Owner second;
    const QByteArray again = SaveLayout(*LoadLayout(second.owner, saved, u"saved.json"_s));
    EXPECT_EQ(again, saved);
    // The orders come in as the lines' parameter source, though no control names them.
    const QJsonObject orders = SavedQuery(saved, u"Orders"_s);
    EXPECT_EQ(orders[u"connection"_s].toString(), u"sqlite:orders.db"_s) << "the path as written";
    EXPECT_EQ(orders[u"params"_s][u"CODE"_s].toInt(), 7);
    EXPECT_EQ(orders[u"fields"_s].toArray().size(), 2);
    EXPECT_EQ(orders[u"fields"_s][1][u"size"_s].toInt(), 20);
    EXPECT_EQ(orders[u"fields"_s][0][u"type"_s].toString(), u"ftInteger"_s);
    const QJsonObject lines = SavedQuery(saved, u"Lines"_s);
    EXPECT_EQ(lines[u"connection"_s].toString(), u"warehouse"_s) << "the program's URL stays out";
    EXPECT_EQ(lines[u"paramSource"_s].toString(), u"DSOrders"_s);
    EXPECT_FALSE(lines.contains(u"fields"_s));
    EXPECT_FALSE(saved.contains("report@db.example"));
    auto* linesQuery = dynamic_cast<TSqlQuery*>(second.owner.FindComponent(u"Lines"_s));
    ASSERT_NE(linesQuery, nullptr);
    EXPECT_EQ(linesQuery->Connection(), second.warehouse);
    // The example the documentation shows, its connection given by the program.
    QFile example(QStringLiteral(QUIREL_SOURCE_DIR "/examples/order-items-sql.json"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray exampleText = example.readAll();
    QByteArray exampleSaved;
    for (int round = 0; round < 2; ++round) {
        TComponent owner(nullptr);
        auto* orders = new TSqlConnection(&owner);
        orders->SetName(u"orders"_s);
        const QByteArray text
            = SaveLayout(*LoadLayout(owner, round == 0 ? exampleText : exampleSaved, u"items.json"_s));
        if (round == 1) {
            EXPECT_EQ(text, exampleSaved);
        }
        exampleSaved = text;
    }
    EXPECT_EQ(QJsonDocument::fromJson(exampleSaved)[u"queries"_s].toArray().size(), 3);
    EXPECT_EQ(SavedQuery(exampleSaved, u"Itens"_s)[u"connection"_s].toString(), u"orders"_s);
    // A layout without queries saves no such entry, as before there were any.
    Owner plain;
    EXPECT_FALSE(SaveLayout(*LoadLayout(plain.owner, Layout({}), u"plain.json"_s)).contains("\"queries\""));
}

TEST(LayoutFile, RelativeSqliteFileIsReadFromTheLayoutsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"reports"_s));
    ASSERT_EQ(MakeSqliteFile(dir.filePath(u"reports/orders.db"_s),
                  { u"CREATE TABLE orders (code INTEGER, name VARCHAR(20))"_s,
                      u"INSERT INTO orders VALUES (6, 'Six'), (7, 'Seven')"_s,
                      u"CREATE TABLE lines (order_code INTEGER, seq INTEGER, product TEXT)"_s,
                      u"INSERT INTO lines VALUES (7, 2, 'B'), (6, 1, 'X'), (7, 1, 'A')"_s }),
        QString());
    Owner owner;
    owner.warehouse->SetUrl(u"sqlite://"_s + dir.filePath(u"reports/orders.db"_s));
    // The working folder has no orders.db: only the layout's folder does.
    LoadLayout(owner.owner, WithQueries(), dir.filePath(u"reports/orders.json"_s));
    OpenDataSets(owner.owner);
    auto* lines = dynamic_cast<TSqlQuery*>(owner.owner.FindComponent(u"Lines"_s));
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(lines->Active());
    EXPECT_EQ(lines->RecordCount(), 2) << "order 7's lines, the parameter taken from the orders";
    EXPECT_EQ(lines->FieldByName(u"product")->AsString(), u"A"_s);
    EXPECT_TRUE(lines->FieldsFromResult());
    auto* orders = dynamic_cast<TSqlQuery*>(owner.owner.FindComponent(u"Orders"_s));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(
        orders->Connection()->DatabaseFile(), QDir(dir.path()).absoluteFilePath(u"reports/orders.db"_s));
    // Fields the result gave are not written as declared ones.
    const QByteArray saved
        = SaveLayout(*dynamic_cast<TRLCustomReport*>(owner.owner.FindComponent(u"Report"_s)));
    EXPECT_FALSE(SavedQuery(saved, u"Lines"_s).contains(u"fields"_s)) << saved.toStdString();
    EXPECT_EQ(SavedQuery(saved, u"Orders"_s)[u"connection"_s].toString(), u"sqlite:orders.db"_s);

    // Beside another layout the file is missing, and the message says where it was looked for.
    Owner elsewhere;
    LoadLayout(elsewhere.owner, WithQueries(), dir.filePath(u"orders.json"_s));
    EXPECT_EQ(ErrorOf([&] { OpenDataSets(elsewhere.owner); }),
        u"Database \"sqlite:orders.db\": the file \"%1\" does not exist"_s.arg(dir.filePath(u"orders.db"_s)));
}

TEST(LayoutFile, BrokenLayoutsNameThePlaceAndLeaveNothingBuilt)
{
    struct Case {
        const char* what;
        QByteArray json;
        QString message;
    };
    const Case cases[] = {
        // The position Qt's parser reports: where it met the second member without a comma.
        { "syntax", Layout(R"("Width": 10 "Height": 4,)"), u"t.json:9:82: unterminated object"_s },
        { "not a layout", "[1, 2]",
            u"t.json:1:1: Not a QuirelReport layout (\"format\" must be \"QuirelReport layout\")"_s },
        { "version", QByteArray(kLayout).replace("\"version\": 1", "\"version\": 7"),
            u"t.json:3:5: Layout version 7 is not supported; this program reads version 1"_s },
        { "unknown class", Layout({}, R"(, { "class": "TRLLabl", "name": "X", "parent": "Band" })"),
            u"t.json:12:13: Unknown class TRLLabl"_s },
        { "unknown property", Layout(R"("Captoin": "x",)"),
            u"t.json:9:69: Label: unknown property Captoin of TRLLabel"_s },
        { "unknown font property", Layout(R"("Font": { "Heigth": 3 },)"),
            u"t.json:9:79: Label: unknown property Font.Heigth of TFont"_s },
        // The last of two equal keys counts, as the parser keeps it.
        { "wrong type", Layout(R"("Top": "four",)"),
            u"t.json:9:69: Label: property Top must be a whole number"_s },
        { "fraction for an integer", Layout(R"("Width": 10.5,)"),
            u"t.json:9:69: Label: property Width must be a whole number"_s },
        { "unknown name", Layout(R"("Alignment": "taMiddle",)"),
            u"t.json:9:69: Label: Invalid value \"taMiddle\" for property Alignment"_s },
        { "missing parent", Layout({}, R"(, { "class": "TRLLabel", "name": "X", "parent": "Band9" })"),
            u"t.json:12:47: X: no control named Band9 to place it on"_s },
        { "missing data source",
            QByteArray(kLayout).replace(
                "\"Left\": 100, \"DataSource\": \"DSItems\"", "\"Left\": 100, \"DataSource\": \"DSNone\""),
            u"t.json:11:40: Text: No data source named DSNone"_s },
        { "same name twice", Layout({}, R"(, { "class": "TRLLabel", "name": "label", "parent": "Band" })"),
            u"t.json:12:13: There are two components named label"_s },
        { "report on a band", Layout({}, R"(, { "class": "TRLReport", "name": "R2", "parent": "Band" })"),
            u"t.json:12:13: The report R2 cannot be placed on Band"_s },
        { "holder missing", Layout(R"("Holder": "Ghost",)"),
            u"t.json:9:69: Label: No control named Ghost"_s },
        { "picture of no format", Layout({}, R"(, { "class": "TRLImage", "name": "Logo", "parent": "Band",
                            "properties": { "Picture": "data:image/png;base64,Qk0=" } })"),
            u"t.json:13:45: Logo: Property Picture must be a picture as \"data:image/png;base64,...\" (BMP, ICO, PNG or JPEG)"_s },
        { "control without parent", Layout({}, R"(, { "class": "TRLLabel", "name": "Lost" })"),
            u"t.json:12:13: Lost has no parent"_s },
        { "queries not a list",
            QByteArray(kLayout).replace("\"version\": 1,", "\"version\": 1, \"queries\": {},"),
            u"t.json:3:19: \"queries\" must be a list"_s },
        { "unknown query entry", WithQueries({ { "\"paramSource\"", "\"masterSource\"" } }),
            u"t.json:9:90: Unknown entry \"masterSource\""_s },
        { "query without SQL",
            WithQueries(
                { { "\"SELECT seq, product FROM lines WHERE order_code = :CODE ORDER BY seq\"", "\"\"" } }),
            u"t.json:9:11: \"sql\" must be a non-empty text"_s },
        { "unknown connection", WithQueries({ { "\"warehouse\"", "\"stock\"" } }),
            u"t.json:8:53: Lines: \"stock\" is neither a database URL nor the name of a connection the program has"_s },
        { "bad URL, password hidden",
            WithQueries({ { "sqlite:orders.db", "postgresql://ana:s3cret@db.example" } }),
            u"t.json:5:55: Orders: Database URL \"postgresql://ana:***@db.example\": the URL names no database"_s },
        { "parameter the SQL lacks", WithQueries({ { "{ \"CODE\": 7 }", "{ \"CODE\": 7, \"KODE\": 1 }" } }),
            u"t.json:6:93: Orders: the SQL has no parameter :KODE"_s },
        { "parameter of no scalar value", WithQueries({ { "{ \"CODE\": 7 }", "{ \"CODE\": [7] }" } }),
            u"t.json:6:82: Orders: the parameter :CODE must be a text, a number, true, false or null"_s },
        { "parameter without value", WithQueries({ { ", \"params\": { \"CODE\": 7 }", "" } }),
            u"t.json:6:11: Orders: the parameter :CODE has no value: give it in \"params\", or name a "
            u"\"paramSource\" "
            u"with a field CODE"_s },
        { "unknown parameter source",
            WithQueries({ { "\"paramSource\": \"DSOrders\"", "\"paramSource\": \"DSOrder\"" } }),
            u"t.json:9:90: No data source named DSOrder"_s },
        { "parameter naming no master field",
            WithQueries({ { "order_code = :CODE ORDER", "order_code = :ORDER_CODE ORDER" } }),
            u"t.json:9:96: Lines: the parameter :ORDER_CODE takes its value from DSOrders, which has no "
            u"field "
            u"ORDER_CODE"_s },
        { "unknown field type", WithQueries({ { "\"ftInteger\"", "\"ftInt\"" } }),
            u"t.json:7:41: Orders: field CODE: unknown type \"ftInt\" (ftString, ftInteger, ftFloat, ftDate, ftMemo...)"_s },
        { "field twice", WithQueries({ { "\"name\": \"NAME\"", "\"name\": \"code\"" } }),
            u"t.json:7:64: Orders: duplicate field \"code\""_s },
        { "query named as a component", WithQueries({ { "\"name\": \"Lines\"", "\"name\": \"Items\"" } }),
            u"t.json:8:11: There are two components named Items"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner owner;
        const int before = owner.ComponentCount();
        QByteArray json = c.json;
        json.replace("@PROPERTY@", "").replace("@COMPONENT@", "");
        EXPECT_EQ(ErrorOf([&] { LoadLayout(owner.owner, json, u"t.json"_s); }), c.message);
        EXPECT_EQ(owner.ComponentCount(), before) << "a failed load leaves nothing built";
    }
}
