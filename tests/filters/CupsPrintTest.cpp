#include "filters/RLFilterCommands.h"
#include "pages/RLGraphicSurface.h"
#include "pages/RLPrinters.h"
#include "tests/common/TestHelpers.h"
#include "tests/filters/FilterTestPages.h"
#include "tests/filters/PdfTestTools.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

// Prints through a real CUPS daemon of the test's own (its own socket, configuration and spool in
// a temporary directory, never the system's) to a cups-pdf queue, and reads the PDF that the
// queue writes back with pdftotext.

namespace {

constexpr QStringView kQueue = u"QuirelPDF";
constexpr int kStartTimeoutMs = 15000;
constexpr int kJobTimeoutMs = 90000;
constexpr int kPollMs = 250;
constexpr QStringView kCupsPdfBackend = u"/usr/lib/cups/backend/cups-pdf";
const QStringList kCupsPdfPpds = { QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"),
    QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd") };

bool WriteFile(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

/// What the machine lacks for this test; empty when nothing.
QString MissingPieces()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root to run a private CUPS daemon with the cups-pdf backend");
    QStringList missing;
    for (const QString& tool : { u"cupsd"_qs, u"lpadmin"_qs, u"lpstat"_qs, u"pdftotext"_qs }) {
        if (QStandardPaths::findExecutable(tool, { u"/usr/sbin"_qs, u"/usr/bin"_qs }).isEmpty())
            missing << tool;
    }
    if (!QFileInfo::exists(kCupsPdfBackend.toString()))
        missing << kCupsPdfBackend.toString();
    if (std::none_of(kCupsPdfPpds.begin(), kCupsPdfPpds.end(),
            [](const QString& ppd) { return QFileInfo::exists(ppd); }))
        missing << u"the cups-pdf PPD"_qs;
    if (missing.isEmpty())
        return {};
    return u"missing (packages cups, printer-driver-cups-pdf, poppler-utils): "_qs + missing.join(u", ");
}

/// A CUPS daemon in a temporary directory, stopped when the object goes.
class TPrivateCups {
public:
    TPrivateCups()
    {
        // The filters run as the daemon's unprivileged user and must reach the spool.
        QFile::setPermissions(m_dir.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        for (const char* folder : { "etc/ppd", "spool/tmp", "cache", "state", "log" })
            QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    }
    ~TPrivateCups() { Stop(); }

    QString Socket() const { return m_dir.filePath(u"cups.sock"_qs); }
    QString ErrorLog() const
    {
        QFile file(m_dir.filePath(u"log/error_log"_qs));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    bool Start(QString& problem)
    {
        const QString etc = m_dir.filePath(u"etc"_qs);
        const QString conf = u"LogLevel warn\nListen "_qs + Socket()
            + u"\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
              u"<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              u"DefaultPolicy default\n<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"_qs;
        const QString files = u"ServerRoot "_qs + etc + u"\nRequestRoot "_qs + m_dir.filePath(u"spool"_qs)
            + u"\nTempDir "_qs + m_dir.filePath(u"spool/tmp"_qs) + u"\nCacheDir "_qs
            + m_dir.filePath(u"cache"_qs) + u"\nStateDir "_qs + m_dir.filePath(u"state"_qs)
            + u"\nErrorLog "_qs + m_dir.filePath(u"log/error_log"_qs) + u"\nAccessLog "_qs
            + m_dir.filePath(u"log/access_log"_qs) + u"\nPageLog "_qs + m_dir.filePath(u"log/page_log"_qs)
            + u"\nDataDir /usr/share/cups\nServerBin /usr/lib/cups\n"_qs;
        if (!WriteFile(etc + u"/cupsd.conf"_qs, conf) || !WriteFile(etc + u"/cups-files.conf"_qs, files)) {
            problem = u"cannot write the daemon's configuration"_qs;
            return false;
        }
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(QStandardPaths::findExecutable(u"cupsd"_qs, { u"/usr/sbin"_qs }),
            { u"-f"_qs, u"-c"_qs, etc + u"/cupsd.conf"_qs, u"-s"_qs, etc + u"/cups-files.conf"_qs });
        if (!m_daemon.waitForStarted()) {
            problem = u"cupsd did not start: "_qs + m_daemon.errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStartTimeoutMs) {
            if (m_daemon.state() != QProcess::Running) {
                problem = u"cupsd ended: "_qs + QString::fromUtf8(m_daemon.readAll()) + ErrorLog();
                return false;
            }
            if (Client(u"lpstat"_qs, { u"-r"_qs }).contains(u"is running"_qs))
                return true;
            QThread::msleep(kPollMs);
        }
        problem = u"cupsd did not answer on its socket: "_qs + ErrorLog();
        return false;
    }

    /// A CUPS client command against this daemon; its standard output (and error).
    QString Client(const QString& program, QStringList arguments, int* exitCode = nullptr) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        arguments.prepend(Socket());
        arguments.prepend(u"-h"_qs);
        // The answers are read in English, whatever the shell's locale.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_qs, u"C"_qs);
        env.insert(u"LANG"_qs, u"C"_qs);
        process.setProcessEnvironment(env);
        process.start(
            QStandardPaths::findExecutable(program, { u"/usr/sbin"_qs, u"/usr/bin"_qs }), arguments);
        process.waitForFinished(kStartTimeoutMs);
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAll());
    }

    void Stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(kStartTimeoutMs)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

/// The cups-pdf output directory of jobs that root submits, as the package configures it.
QString CupsPdfOutputDir()
{
    const passwd* root = ::getpwuid(0);
    const QString home = root && root->pw_dir ? QString::fromLocal8Bit(root->pw_dir) : u"/root"_qs;
    QFile conf(u"/etc/cups/cups-pdf.conf"_qs);
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : conf.readAll().split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.startsWith("Out ")) {
                QString out = QString::fromLocal8Bit(trimmed.mid(4).trimmed());
                out.replace(u"${HOME}"_qs, home);
                out.replace(u"${USER}"_qs, u"root"_qs);
                return out;
            }
        }
    }
    return home + u"/PDF"_qs;
}

QStringList PdfsNewerThan(const QString& dir, const QDateTime& since)
{
    QStringList found;
    QDirIterator it(dir, { u"*.pdf"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).lastModified() >= since)
            found << file;
    }
    return found;
}

/// Starts the daemon, adds the cups-pdf queue and points this process's CUPS clients at it
/// (which keep the first server they reach, so one daemon serves every test); what went wrong.
QString StartQueue(TPrivateCups& cups)
{
    QString problem;
    if (!cups.Start(problem))
        return problem;
    const QString ppd = QFileInfo::exists(kCupsPdfPpds[0]) ? kCupsPdfPpds[0] : kCupsPdfPpds[1];
    int exitCode = 0;
    const QString added = cups.Client(u"lpadmin"_qs,
        { u"-p"_qs, kQueue.toString(), u"-E"_qs, u"-v"_qs, u"cups-pdf:/"_qs, u"-P"_qs, ppd, u"-o"_qs,
            u"pdftops-renderer-default=pdftocairo"_qs },
        &exitCode);
    if (exitCode != 0)
        return u"lpadmin failed: "_qs + added + cups.ErrorLog();
    qputenv("CUPS_SERVER", cups.Socket().toLocal8Bit());
    SharedPrinter().RefreshPrinters();
    if (!SharedPrinter().PrinterList().join(u' ').contains(kQueue))
        return u"the queue is not listed: "_qs + SharedPrinter().PrinterList().join(u", ");
    return {};
}

/// Lines of `lpstat -o` for the queue's jobs in the given state ("completed" or "not-completed").
QStringList Jobs(const TPrivateCups& cups, const QString& which)
{
    return cups.Client(u"lpstat"_qs, { u"-W"_qs, which, u"-o"_qs, kQueue.toString() })
        .split(u'\n', Qt::SkipEmptyParts);
}

/// Waits (bounded) until the queue has no pending job and `count` completed ones in all.
bool WaitForJobs(const TPrivateCups& cups, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kJobTimeoutMs) {
        if (Jobs(cups, u"not-completed"_qs).isEmpty() && Jobs(cups, u"completed"_qs).size() >= count)
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

}

/// One private daemon for the suite; every test fails with the reason when the machine cannot
/// run it.
class CupsPrint : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_missing = MissingPieces();
        if (!s_missing.isEmpty())
            return;
        s_cups = new TPrivateCups;
        s_problem = StartQueue(*s_cups);
    }
    static void TearDownTestSuite()
    {
        delete s_cups;
        s_cups = nullptr;
        qunsetenv("CUPS_SERVER");
    }
    void SetUp() override
    {
        if (!s_missing.isEmpty())
            FAIL() << "cannot run a private CUPS daemon: " << s_missing.toStdString();
        ASSERT_TRUE(s_problem.isEmpty()) << s_problem.toStdString();
    }
    static TPrivateCups& Cups() { return *s_cups; }
    static int CompletedJobs() { return int(Jobs(*s_cups, u"completed"_qs).size()); }

private:
    static inline QString s_missing;
    static inline QString s_problem;
    static inline TPrivateCups* s_cups = nullptr;
};

TEST_F(CupsPrint, PrintsThroughACupsPdfQueue)
{
    const int before = CompletedJobs();
    auto pages = MakeStore();
    AddPage(*pages, [](TRLGraphicSurface& page) {
        TFont font;
        font.Name = u"Arial"_qs;
        font.SetSize(14);
        page.SetFont(font);
        page.TextOutEx(TRect { 40, 40, 700, 80 }, 40, 40, u"Ordem de Compra 1"_qs, TRLMetaTextAlignment::Left,
            TRLMetaTextLayout::Top, 0);
        page.TextOutEx(TRect { 40, 100, 700, 140 }, 40, 100, u"Fornecedor Quirel"_qs,
            TRLMetaTextAlignment::Left, TRLMetaTextLayout::Top, 0);
        page.Rectangle(30, 30, 710, 150);
    });

    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    PrintPagesOnPrinter(*pages->Storage, kQueue.toString());

    ASSERT_TRUE(WaitForJobs(Cups(), before + 1)) << Cups().ErrorLog().toStdString();
    const QString outputDir = CupsPdfOutputDir();
    const QStringList outputs = PdfsNewerThan(outputDir, started);
    ASSERT_EQ(outputs.size(), 1) << "cups-pdf output in " << outputDir.toStdString() << ": "
                                 << outputs.join(u", ").toStdString() << "\n"
                                 << Cups().ErrorLog().toStdString();
    const auto text = RunTool(u"pdftotext"_qs, { outputs[0], u"-"_qs });
    QFile::remove(outputs[0]);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(u"Ordem de Compra 1"_qs)) << text->toStdString();
    EXPECT_LT(text->indexOf(u"Ordem de Compra 1"_qs), text->indexOf(u"Fornecedor Quirel"_qs))
        << text->toStdString();
}

namespace {

/// Runs the built program (the daemon is the one in CUPS_SERVER), no display, a fixed clock and the Brazilian
/// locale; its exit code, and its standard error in `err`.
int RunProgram(const QStringList& arguments, const QString& workDir, QString& err)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name :
        { u"DISPLAY"_qs, u"WAYLAND_DISPLAY"_qs, u"LC_ALL"_qs, u"QUIREL_ALIAS_KORVANE"_qs })
        env.remove(name);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"LANG"_qs, u"pt_BR.UTF-8"_qs);
    env.insert(u"SOURCE_DATE_EPOCH"_qs, u"1795272800"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, workDir);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(ORDEMCOMPRA_EXECUTABLE), arguments);
    if (!process.waitForFinished(kJobTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        err = u"did not finish"_qs;
        return -1;
    }
    err = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(u"\\s+"_qs), Qt::SkipEmptyParts);
}

}

// The program prints the order on the named queue with no window, from the order or from its saved
// page file, in a job named after the order; every word of the same order written as PDF by the
// program reaches the queue's output.
TEST_F(CupsPrint, ProgramPrintsOrderOneOnTheNamedQueueInAJobNamedAfterIt)
{
    const QTemporaryDir work;
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString err;
    const QString reference = work.filePath(u"order-1.pdf"_qs);
    ASSERT_EQ(RunProgram({ u"1"_qs, u"--pdf"_qs, reference }, work.path(), err), 0) << err.toStdString();
    const auto expected = RunTool(u"pdftotext"_qs, { reference, u"-"_qs });
    ASSERT_TRUE(expected.has_value());
    const QString pageFile = work.filePath(u"order-1.rpf"_qs);
    ASSERT_EQ(RunProgram({ u"1"_qs, u"--rpf"_qs, pageFile }, work.path(), err), 0) << err.toStdString();

    const QStringList commands[] = {
        { u"1"_qs, u"--print"_qs, kQueue.toString() },
        { u"--view"_qs, pageFile, u"--print"_qs, kQueue.toString() },
    };
    for (const QStringList& command : commands) {
        const std::string what = command.join(u' ').toStdString();
        const int before = CompletedJobs();
        const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
        ASSERT_EQ(RunProgram(command, work.path(), err), 0) << what << ": " << err.toStdString();
        ASSERT_TRUE(WaitForJobs(Cups(), before + 1)) << what << ": " << Cups().ErrorLog().toStdString();
        const QStringList outputs = PdfsNewerThan(CupsPdfOutputDir(), started);
        ASSERT_EQ(outputs.size(), 1) << what << ": " << outputs.join(u", ").toStdString()
                                     << Cups().ErrorLog().toStdString();
        const auto printed = RunTool(u"pdftotext"_qs, { outputs[0], u"-"_qs });
        // cups-pdf writes the job's name as the title; jobs were left unnamed.
        const auto info = RunTool(u"pdfinfo"_qs, { u"-enc"_qs, u"UTF-8"_qs, outputs[0] });
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->contains(QRegularExpression(u"Title:\\s+\\(?Ordem Compra 1\\)?\n"_qs)))
            << what << ": " << info->toStdString();
        QFile::remove(outputs[0]);
        ASSERT_TRUE(printed.has_value());
        const QStringList printedWords = Words(*printed);
        const QStringList expectedWords = Words(*expected);
        ASSERT_GT(expectedWords.size(), 50);
        // The printer's text shaping joins "fi", "fl" and "ff" into ligature glyphs, which the text
        // layer of cups-pdf's output does not map back to letters; those words are left out.
        const QRegularExpression ligature(u"f[fil]"_qs);
        int compared = 0;
        for (const QString& word : expectedWords) {
            if (word.contains(ligature))
                continue;
            ++compared;
            EXPECT_TRUE(printedWords.contains(word))
                << what << ": \"" << word.toStdString() << "\" in " << printed->toStdString();
        }
        EXPECT_GT(compared, 50);
    }
}

TEST_F(CupsPrint, UnknownPrinterIsAClearError)
{
    auto pages = MakePages(1);
    const QString error = ErrorOf([&] { PrintPagesOnPrinter(*pages->Storage, u"NoSuchQueue"_qs); });
    EXPECT_TRUE(error.endsWith(u": NoSuchQueue"_qs)) << error.toStdString();
}

TEST_F(CupsPrint, EachChangeOfOrientationStartsAJob)
{
    const int before = CompletedJobs();
    auto pages = MakePages(2);
    AddPage(*pages, [](TRLGraphicSurface& page) {
        page.Width = kA4Height;
        page.Height = kA4Width;
        page.SetOrientation(TRLPageOrientation::poLandscape);
        page.Rectangle(10, 10, 1000, 700);
    });
    AddPage(*pages, [](TRLGraphicSurface& page) { page.Rectangle(10, 10, 700, 1000); });
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    SharedPrinter().SetCopies(2);
    PrintPagesOnPrinter(*pages->Storage, kQueue.toString());
    // Pages 1-2 portrait, 3 landscape, 4 portrait: three jobs, each printed twice.
    EXPECT_TRUE(WaitForJobs(Cups(), before + 3)) << Cups().ErrorLog().toStdString();
    EXPECT_EQ(CompletedJobs(), before + 3) << Jobs(Cups(), u"completed"_qs).join(u'\n').toStdString();
    // The jobs share their title, so the queue may keep only the last one's file: each file it
    // kept holds every page of its job twice.
    const QStringList outputs = PdfsNewerThan(CupsPdfOutputDir(), started);
    EXPECT_FALSE(outputs.isEmpty());
    for (const QString& output : outputs) {
        const auto info = RunTool(u"pdfinfo"_qs, { output });
        const QRegularExpressionMatch pagesLine
            = QRegularExpression(u"Pages:\\s+(\\d+)"_qs).match(info.value_or(QString()));
        ASSERT_TRUE(pagesLine.hasMatch()) << output.toStdString();
        EXPECT_EQ(pagesLine.captured(1).toInt() % 2, 0) << output.toStdString();
        QFile::remove(output);
    }
}

namespace {

/// The index of the queue in the wrapper's list; -1 when it is not listed.
int IndexOfQueue(TRLPrinterWrapper& printer, QStringView queue)
{
    for (int i = 0; i < printer.PrinterList().size(); ++i) {
        if (printer.PrinterNames(i) == queue)
            return i;
    }
    return -1;
}

}

TEST_F(CupsPrint, PrinterEntriesHoldNameAndDeviceUri)
{
    TRLPrinterWrapper printer;
    const int index = IndexOfQueue(printer, kQueue);
    ASSERT_GE(index, 0) << printer.PrinterList().join(u", "_qs).toStdString();
    EXPECT_EQ(printer.PrinterList().at(index), kQueue.toString() + u"|cups-pdf:/"_qs);
    EXPECT_EQ(printer.PrinterPorts(index), u"cups-pdf:/"_qs);
    printer.SetPrinterIndex(index);
    EXPECT_EQ(printer.PrinterName(), kQueue);
}

// The ports are shown in the print dialog: a password in a device URI never is.
TEST_F(CupsPrint, PrinterPortsLeaveOutThePasswordOfADeviceUri)
{
    const QString queue = u"QuirelSecret"_qs;
    const QString ppd = QFileInfo::exists(kCupsPdfPpds[0]) ? kCupsPdfPpds[0] : kCupsPdfPpds[1];
    int exitCode = 0;
    const QString answer = Cups().Client(u"lpadmin"_qs,
        { u"-p"_qs, queue, u"-v"_qs, u"ipp://quirel:segredo@127.0.0.1:9/ipp/print"_qs, u"-P"_qs, ppd },
        &exitCode);
    ASSERT_EQ(exitCode, 0) << answer.toStdString();
    TRLPrinterWrapper printer;
    const int index = IndexOfQueue(printer, queue);
    const QString entries = printer.PrinterList().join(u", "_qs);
    Cups().Client(u"lpadmin"_qs, { u"-x"_qs, queue });
    ASSERT_GE(index, 0) << entries.toStdString();
    EXPECT_TRUE(printer.PrinterPorts(index).endsWith(u"127.0.0.1:9/ipp/print"_qs)) << entries.toStdString();
    EXPECT_FALSE(entries.contains(u"segredo"_qs)) << entries.toStdString();
}

// The printer's default paper is asked for by -1 x -1; a custom size with a side of 0 keeps the
// side the printer has.
TEST_F(CupsPrint, PaperSizeKeepsTheDefaultPaperAndACustomSizeWithOneZeroSide)
{
    TRLPrinterWrapper printer;
    printer.SetPrinterIndex(IndexOfQueue(printer, kQueue));
    ASSERT_EQ(printer.PrinterName(), kQueue);
    const QPageSize printerDefault = QPrinterInfo::printerInfo(kQueue.toString()).defaultPageSize();
    ASSERT_TRUE(printerDefault.isValid());
    ASSERT_FALSE(printerDefault.isEquivalentTo(QPageSize(QPageSize::A3)));
    const auto paper = [&printer] { return printer.Printer()->pageLayout().pageSize(); };
    const auto millimetres = [&paper] { return paper().size(QPageSize::Millimeter); };

    printer.SetPaperSize(false, false, 297, 420);
    EXPECT_EQ(paper().id(), QPageSize::A3);
    printer.SetPaperSize(false, false, -1, -1);
    EXPECT_TRUE(paper().isEquivalentTo(printerDefault)) << paper().name().toStdString();

    printer.SetPaperSize(false, false, 297, 420);
    printer.SetPaperSize(false, false, 0, 500);
    EXPECT_NEAR(millimetres().width(), 297, 0.1) << "the width the printer had";
    EXPECT_NEAR(millimetres().height(), 500, 0.1);
    printer.SetPaperSize(false, false, 150, 0);
    EXPECT_NEAR(millimetres().width(), 150, 0.1);
    EXPECT_NEAR(millimetres().height(), 500, 0.1) << "the height the printer had";
    EXPECT_EQ(printer.CustomWidth, 150);
    EXPECT_EQ(printer.CustomHeight, 0);

    // Stored in tenths of a millimetre: 210.02 is 2100 tenths, the A4 width.
    printer.SetPaperSize(true, false, 210.02, 297);
    EXPECT_NEAR(millimetres().width(), 210, 0.1);
    EXPECT_NEAR(millimetres().height(), 297, 0.1);
    EXPECT_EQ(printer.Printer()->pageLayout().orientation(), QPageLayout::Landscape);
}

// The setup re-reads the printers and shows the dialog for the selected one, on a printer of the
// dialog's own: what the user changes there does not reach the selected printer.
TEST_F(CupsPrint, PrinterSetupRereadsThePrintersAndLeavesTheSelectedPrinterAlone)
{
    TRLPrinterWrapper printer;
    printer.SetPrinterIndex(IndexOfQueue(printer, kQueue));
    ASSERT_EQ(printer.PrinterName(), kQueue);
    const QPrinter* selected = printer.Printer();
    ASSERT_NE(selected, nullptr);

    const QString added = u"QuirelSetup"_qs;
    const QString ppd = QFileInfo::exists(kCupsPdfPpds[0]) ? kCupsPdfPpds[0] : kCupsPdfPpds[1];
    int exitCode = 0;
    const QString answer = Cups().Client(u"lpadmin"_qs,
        { u"-p"_qs, added, u"-E"_qs, u"-v"_qs, u"cups-pdf:/setup"_qs, u"-P"_qs, ppd }, &exitCode);
    ASSERT_EQ(exitCode, 0) << answer.toStdString();
    ASSERT_EQ(IndexOfQueue(printer, added), -1) << "the list is still the one read before";

    QString shownName;
    bool ownPrinter = false;
    printer.SetupDialog = [&](QPrinter& dialogPrinter) {
        shownName = dialogPrinter.printerName();
        ownPrinter = &dialogPrinter != selected;
        dialogPrinter.setPageSize(QPageSize(QPageSize::A3));
        dialogPrinter.setPageOrientation(QPageLayout::Landscape);
    };
    printer.ShowPrinterSetup();
    Cups().Client(u"lpadmin"_qs, { u"-x"_qs, added });

    EXPECT_EQ(shownName, kQueue);
    EXPECT_TRUE(ownPrinter);
    const int addedIndex = IndexOfQueue(printer, added);
    EXPECT_GE(addedIndex, 0) << printer.PrinterList().join(u", "_qs).toStdString();
    EXPECT_EQ(printer.PrinterPorts(addedIndex), u"cups-pdf:/setup"_qs);
    EXPECT_EQ(printer.PrinterName(), kQueue) << "the selection stays";
    EXPECT_NE(printer.Printer()->pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.Printer()->pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(CupsPrint, PrinterSetupReadsTheSchedulersListInsteadOfAStaleOne)
{
    TRLPrinterWrapper printer;
    printer.SetPrinterListForTest({ u"Gone|cups-pdf:/"_qs }, 0);
    bool shown = false;
    printer.SetupDialog = [&shown](QPrinter&) { shown = true; };
    // The list is read again: the scheduler lists QuirelPDF, and the setup is for it.
    printer.ShowPrinterSetup();
    EXPECT_TRUE(shown);
    EXPECT_EQ(printer.PrinterName(), kQueue);
}

// --pages and --copies reach the queue: the chosen pages, in order, as many times as asked. Each
// printed page is told by its words, against the same pages written as PDF.
TEST_F(CupsPrint, ProgramPrintsChosenPagesAndCopies)
{
    const QTemporaryDir work;
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString err;
    const QString reference = work.filePath(u"order-7.pdf"_qs);
    ASSERT_EQ(RunProgram({ u"7"_qs, u"--pdf"_qs, reference, u"--pages"_qs, u"2,4"_qs }, work.path(), err), 0)
        << err.toStdString();
    const auto referenceText = RunTool(u"pdftotext"_qs, { reference, u"-"_qs });
    ASSERT_TRUE(referenceText.has_value());
    const QStringList referencePages = referenceText->split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(referencePages.size(), 2);

    const int before = CompletedJobs();
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_EQ(RunProgram({ u"7"_qs, u"--print"_qs, kQueue.toString(), u"--pages"_qs, u"2,4"_qs,
                             u"--copies"_qs, u"2"_qs },
                  work.path(), err),
        0)
        << err.toStdString();
    ASSERT_TRUE(WaitForJobs(Cups(), before + 1)) << Cups().ErrorLog().toStdString();
    const QStringList outputs = PdfsNewerThan(CupsPdfOutputDir(), started);
    ASSERT_EQ(outputs.size(), 1) << outputs.join(u", ").toStdString() << Cups().ErrorLog().toStdString();
    const auto printed = RunTool(u"pdftotext"_qs, { outputs[0], u"-"_qs });
    QFile::remove(outputs[0]);
    ASSERT_TRUE(printed.has_value());
    const QStringList printedPages = printed->split(u'\f', Qt::SkipEmptyParts);
    // Which of the two pages each printed page is: the one sharing more of its words.
    QStringList which;
    for (const QString& page : printedPages) {
        const QStringList words = Words(page);
        int best = 0;
        qsizetype bestShared = -1;
        for (int i = 0; i < 2; ++i) {
            const QStringList theirs = Words(referencePages[i]);
            const qsizetype shared = std::count_if(
                words.begin(), words.end(), [&](const QString& w) { return theirs.contains(w); });
            if (shared > bestShared) {
                bestShared = shared;
                best = i;
            }
        }
        which << (best == 0 ? u"2"_qs : u"4"_qs);
    }
    EXPECT_EQ(which.join(u' '), u"2 4 2 4"_qs) << printed->toStdString();
}
