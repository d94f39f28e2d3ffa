#include "app/CommandLine.h"

#include "app/ConsoleProgress.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>

namespace {

[[noreturn]] void RaiseUsage(const QString& reason)
{
    throw EReportError(reason);
}

/// The short options; any other argument with one "-" is an order as it stands ("-1" is looked
/// up and not found, as any order text).
bool IsShortOption(const QString& argument)
{
    static const QRegularExpression shortOption(QStringLiteral("^-(h|q|j[0-9]*)$"));
    return shortOption.match(argument).hasMatch();
}

bool IsOption(const QString& argument)
{
    return (argument.startsWith(u"--") && argument.size() > 2) || IsShortOption(argument);
}

/// A whole number from 1 to `maximum`, else a usage error naming the option and its text.
int CountValue(const QString& name, const QString& text, int maximum)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok || count < 1 || count > maximum)
        RaiseUsage(QCoreApplication::translate("CommandLine", "%1 %2: give a whole number from 1 to %3")
                       .arg(name, text)
                       .arg(maximum));
    return count;
}

/// "7" is order 7 and "1-8" the orders 1 to 8; any other text is an order as it stands, to be
/// found or not. An order given twice is written once.
void AppendOrders(const QString& argument, QStringList& orders, QSet<QString>& seen)
{
    const auto append = [&](const QString& order) {
        if (!seen.contains(order)) {
            seen.insert(order);
            orders.append(order);
        }
    };
    static const QRegularExpression range(QStringLiteral("^([0-9]+)-([0-9]+)$"));
    const QRegularExpressionMatch match = range.match(argument);
    if (!match.hasMatch()) {
        append(argument);
        return;
    }
    bool firstOk = false;
    bool lastOk = false;
    const qulonglong first = match.captured(1).toULongLong(&firstOk);
    const qulonglong last = match.captured(2).toULongLong(&lastOk);
    if (firstOk && lastOk && first > last)
        RaiseUsage(QCoreApplication::translate("CommandLine", "the order range %1 ends before it starts")
                       .arg(argument));
    if (!firstOk || !lastOk || last - first >= qulonglong(kMaxOrdersInRange))
        RaiseUsage(QCoreApplication::translate("CommandLine", "the order range %1 holds more than %2 orders")
                       .arg(argument)
                       .arg(kMaxOrdersInRange));
    for (qulonglong order = first; order <= last; ++order)
        append(QString::number(order));
}

/// Options that only change how an export is written fail without one, rather than be ignored.
void CheckExportOnlyOptions(const TCommandLine& result, const QStringList& given)
{
    if (!result.Printer && given.contains(QStringLiteral("--copies")))
        RaiseUsage(QCoreApplication::translate("CommandLine", "--copies goes with --print"));
    if (result.HasExport())
        return;
    for (const QString& option : given)
        RaiseUsage(QCoreApplication::translate(
            "CommandLine", "%1 goes with an export option (--pdf, --xls, --rpf or --print)")
                       .arg(option));
}

/// Several orders into one file would leave only the last one.
void CheckBatchOutputs(const TCommandLine& result)
{
    if (!result.IsBatch())
        return;
    for (const QString& file : OutputFiles(result)) {
        if (!file.isEmpty() && !file.contains(kOrderPlaceholder))
            RaiseUsage(QCoreApplication::translate("CommandLine",
                "%1 orders cannot all be written to \"%2\": put %3 in the file name, "
                "which becomes each order's number")
                           .arg(result.Orders.size())
                           .arg(file, kOrderPlaceholder.toString()));
    }
}

} // namespace

bool TCommandLine::HasExport() const
{
    return !PdfFile.isEmpty() || !PortablePdfFile.isEmpty() || !XlsFile.isEmpty() || !XlsxFile.isEmpty()
        || !PageFile.isEmpty() || Printer.has_value();
}

QString TCommandLine::DatabaseName() const
{
    return DatabaseUrl.isEmpty() ? QStringLiteral("KORVANE") : DatabaseUrl;
}

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine result;
    QStringList positional;
    // The options of an export given, in their canonical names, to be checked once all is read.
    QStringList exportOnly;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            if (argument == u"--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            positional.append(argument);
            continue;
        }

        const qsizetype start = i;
        QString name = argument;
        std::optional<QString> inlineValue;
        if (const qsizetype equals = argument.indexOf(u'='); equals > 0 && argument.startsWith(u"--")) {
            name = argument.left(equals);
            inlineValue = argument.mid(equals + 1);
        } else if (argument.startsWith(u"-j") && argument.size() > 2) {
            name = QStringLiteral("-j");
            inlineValue = argument.mid(2);
        }
        // The next argument is the value unless it is itself an option: "--rpf --data DIR" would
        // otherwise write the pages to a file named "--data". "--rpf=--odd-name" still works.
        const auto value = [&]() -> QString {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size() || IsOption(arguments[i + 1]))
                RaiseUsage(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
            return arguments[++i];
        };
        const auto file = [&]() -> QString {
            const QString path = value();
            if (path.isEmpty())
                RaiseUsage(QCoreApplication::translate("CommandLine", "%1 needs a file name").arg(name));
            return path;
        };

        bool passedOn = true;
        if (name == u"--help" || name == u"-h") {
            result.Help = true;
        } else if (name == u"--version") {
            result.Version = true;
        } else if (name == u"--data") {
            result.DataDirectory = file();
        } else if (name == u"--db") {
            result.DatabaseUrl = value();
            if (result.DatabaseUrl.isEmpty())
                RaiseUsage(QCoreApplication::translate("CommandLine", "%1 needs a database URL").arg(name));
        } else if (name == u"--pdf") {
            result.PdfFile = file();
        } else if (name == u"--pdf-portable") {
            result.PortablePdfFile = file();
        } else if (name == u"--xls") {
            result.XlsFile = file();
        } else if (name == u"--xlsx") {
            result.XlsxFile = file();
        } else if (name == u"--one-sheet") {
            result.OneSheet = true;
        } else if (name == u"--rpf") {
            result.PageFile = file();
        } else if (name == u"--view") {
            result.ViewFile = file();
        } else if (name == u"--layout") {
            result.LayoutFile = file();
        } else if (name == u"--write-layout") {
            result.WriteLayoutFile = file();
        } else if (name == u"--print") {
            // The printer name is optional; it is the next argument only once the order (or the
            // page file) is known, so that "--print 5" still reads 5 as the order.
            if (inlineValue)
                result.Printer = *inlineValue;
            else if ((!positional.isEmpty() || !result.ViewFile.isEmpty()) && i + 1 < arguments.size()
                && !IsOption(arguments[i + 1]) && arguments[i + 1] != u"--")
                result.Printer = arguments[++i];
            else
                result.Printer = QString();
        } else if (name == u"--pages") {
            const QString text = value();
            // The print dialog's range, as a list: pages from 1, each range ascending.
            result.Pages = QPageRanges::fromString(text);
            if (result.Pages.isEmpty())
                RaiseUsage(QCoreApplication::translate(
                    "CommandLine", "--pages %1: give page numbers from 1 and ranges such as 2-5,9")
                               .arg(text));
            exportOnly.append(QStringLiteral("--pages"));
        } else if (name == u"--copies") {
            result.Copies = CountValue(name, value(), kMaxCopies);
            exportOnly.append(QStringLiteral("--copies"));
        } else if (name == u"-j" || name == u"--jobs") {
            result.Jobs = CountValue(name, value(), kMaxJobs);
            exportOnly.append(name);
            passedOn = false;
        } else if (name == u"--quiet" || name == u"-q") {
            result.Quiet = true;
            exportOnly.append(name);
        } else {
            RaiseUsage(QCoreApplication::translate("CommandLine", "unknown option %1").arg(name));
        }
        if (passedOn)
            result.OptionArguments += arguments.mid(start, i - start + 1);
    }

    if (!positional.isEmpty())
        result.Order = positional.first();
    if (result.Help || result.Version || !result.WriteLayoutFile.isEmpty())
        return result;
    if (!result.DataDirectory.isEmpty() && !result.DatabaseUrl.isEmpty())
        RaiseUsage(QCoreApplication::translate(
            "CommandLine", "give either --data with a directory or --db with a database URL, not both"));
    if (!result.ViewFile.isEmpty() && !result.LayoutFile.isEmpty())
        RaiseUsage(QCoreApplication::translate(
            "CommandLine", "--layout prints an order; a page file from --view is already laid out"));
    if (!result.ViewFile.isEmpty() && result.Order)
        RaiseUsage(QCoreApplication::translate(
            "CommandLine", "give either an order number or --view with a page file, not both"));
    if (result.OneSheet && result.XlsxFile.isEmpty())
        RaiseUsage(QCoreApplication::translate("CommandLine", "--one-sheet goes with --xlsx"));
    if (result.HasExport() && !result.Order && result.ViewFile.isEmpty())
        RaiseUsage(QCoreApplication::translate("CommandLine", "an export option needs an order number"));
    CheckExportOnlyOptions(result, exportOnly);
    // The interactive program reads its first argument verbatim and ignores the rest.
    if (result.HasExport()) {
        QSet<QString> seen;
        for (const QString& argument : positional)
            AppendOrders(argument, result.Orders, seen);
    }
    CheckBatchOutputs(result);
    return result;
}

std::vector<QString*> OutputFiles(TCommandLine& options)
{
    return { &options.PageFile, &options.PdfFile, &options.PortablePdfFile, &options.XlsFile,
        &options.XlsxFile };
}

std::vector<QString> OutputFiles(const TCommandLine& options)
{
    return { options.PageFile, options.PdfFile, options.PortablePdfFile, options.XlsFile, options.XlsxFile };
}

TCommandLine ForOrder(const TCommandLine& batch, const QString& order)
{
    TCommandLine one = batch;
    one.Order = order;
    one.Orders = QStringList { order };
    one.Jobs = 1;
    for (QString* file : OutputFiles(one))
        file->replace(kOrderPlaceholder.toString(), order);
    return one;
}

QStringList ArgumentsForOrder(const TCommandLine& batch, const QString& order)
{
    // After "--" the order is never read as an option, whatever its text.
    return batch.OptionArguments + QStringList { QStringLiteral("--quiet"), QStringLiteral("--"), order };
}

QString UsageText()
{
    return QCoreApplication::translate("CommandLine",
        "Usage: ordemcompra [ORDER] [options]\n"
        "Prints a purchase order: without an export option it shows the order in the preview window\n"
        "(asking for the number when ORDER is missing).\n"
        "\n"
        "  --pdf FILE        prepare the order and write it as a PDF file, no window\n"
        "  --pdf-portable FILE\n"
        "                    the same as a portable PDF: fonts embedded, streams compressed\n"
        "  --xls FILE        the same as a spreadsheet (XLS)\n"
        "  --xlsx FILE       the same as a spreadsheet of today's format (XLSX)\n"
        "  --one-sheet       with --xlsx, the whole report on one sheet instead of one per page\n"
        "  --rpf FILE        the same as a page file (.rpf)\n"
        "  --print [NAME]    print on the default (or named) printer, no window\n"
        "  --pages LIST      only these pages of every export and print, such as 2-5,9\n"
        "  --copies N        print N copies (1 to 9999)\n"
        "  -j, --jobs N      write N orders at once, each by a process of its own\n"
        "  -q, --quiet       no progress line on a terminal\n"
        "  --data DIR        read the tables from DIR instead of the KORVANE alias\n"
        "  --db URL          read the tables from an SQL database instead: sqlite:///path/orders.db,\n"
        "                    postgresql://user[:password]@host[:port]/dbname\n"
        "  --layout FILE     print with the layout in FILE instead of the built-in one\n"
        "  --write-layout FILE  write the built-in layout to FILE, as a start for your own\n"
        "  --view FILE.rpf   show a saved page file in the preview window; with --pdf,\n"
        "                    --pdf-portable, --xls, --xlsx, --rpf or --print write it instead\n"
        "                    of an order, no window\n"
        "  -h, --help        this text\n"
        "  --version         the program's and the library's version\n"
        "\n"
        "With an export option ORDER may be several orders and ranges (1-8 12); each is written in\n"
        "turn, with {order} in the file names standing for its number (OC-{order}.pdf), and a\n"
        "summary ends the run.\n"
        "The alias KORVANE is --data DIR, else $QUIREL_ALIAS_KORVANE, else the bundled sample database.\n"
        "A FILE of - is standard output; a pipe or a device is written into, never replaced by a file.\n"
        "Export runs exit with 0 on success, 1 when the order does not exist, 2 on any other failure;\n"
        "a batch with the worst of its orders.\n");
}

QString VersionText()
{
    return QStringLiteral("ordemcompra 0.6 (QuirelReport v0.6)\n");
}

void PrintProgramError(const QString& message)
{
    ClearProgressLine();
    std::fprintf(stderr, "ordemcompra: %s\n", message.toLocal8Bit().constData());
}
