#include "app/crashreport.h"
#include "app/crashreports.h"
#include "app/product.h"
#include "app/recentlog.h"
#include "tests/datatable.h"
#include "tests/files/filecontents.h"
#include "tests/qml/configtools/qmlscene.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <cstdint>
#include <latch>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr const char *crashOption = "--crash";
const char *const notice = "    width: 1280; height: 720; visible: true\n"
                           "    CrashReportNotice {\n"
                           "        width: parent.width\n"
                           "        cgiManager: texts; fileDialogs: texts; reports: crashReports\n"
                           "    }\n";

/// Overflows the stack.
int descend(int depth) // NOLINT(misc-no-recursion) its purpose
{
    std::array<char, 4096> frame;
    volatile char *first = frame.data();
    *first = static_cast<char>(depth);
    return depth < 0 ? *first : descend(depth + 1) + *first;
}

/// Ends this process by a fault, as the application would with reports in `folder`.
int crash(const QByteArray &fault, const QString &folder)
{
    constexpr rlimit noCore = {};
    const volatile std::uintptr_t nearNull = 8; // the compiler must not know the address
    ::setrlimit(RLIMIT_CORE, &noCore);
    CrashReport::install(folder);
    for (int line = 1; line <= 250; ++line)
        qInfo("line %d of the log", line);
    qInfo("login with password=Office-2024 refused");
    qInfo("%s", QByteArray(100'000, 'x').constData());
    if (fault == "terminate")
        std::thread([] { throw std::runtime_error("password: Office-2024 lost"); }).join();
    if (fault == "fatal")
        qFatal("no more pages");
    if (fault == "overflow")
        return descend(0);
    if (fault == "thread")
        std::thread([] { std::raise(SIGSEGV); }).join();
    if (fault == "together") {
        constexpr int count = 16;
        std::latch start(count);
        std::vector<std::thread> threads;
        for (int number = 0; number < count; ++number) {
            threads.emplace_back([&start, &nearNull] {
                start.arrive_and_wait();
                *reinterpret_cast<volatile int *>(nearNull) = 0;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    if (fault == "address")
        *reinterpret_cast<volatile int *>(nearNull) = 0;
    if (fault == "abort")
        std::abort();
    std::raise(fault.toInt());
    return 0;
}

/// In place of the object that copies and saves texts.
class Texts : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE [[nodiscard]] static QStringList linesOf(const QString &text) { return text.split(u'\n'); }
    Q_INVOKABLE static void copyText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aFaultWritesAReportAndEndsTheProcess_data()
    {
        const auto row = dataTable<QByteArray, int, QByteArray>({"fault", "signal", "text"});
        row("null pointer", "address", SIGSEGV, "Signal: SIGSEGV");
        row("stack overflow", "overflow", SIGSEGV, "Signal: SIGSEGV");
        row("on another thread", "thread", SIGSEGV, "Signal: SIGSEGV");
        row("on several threads", "together", SIGSEGV, "Signal: SIGSEGV");
        row("abort", "abort", SIGABRT, "Signal: SIGABRT");
        row("exception", "terminate", SIGABRT, "std::runtime_error: password: *** lost");
        row("fatal message", "fatal", SIGABRT, "Reason: fatal message: no more pages");
        row("bus", QByteArray::number(SIGBUS), SIGBUS, "Signal: SIGBUS");
        row("arithmetic", QByteArray::number(SIGFPE), SIGFPE, "Signal: SIGFPE");
        row("instruction", QByteArray::number(SIGILL), SIGILL, "Signal: SIGILL");
    }

    void aFaultWritesAReportAndEndsTheProcess()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QByteArray, text);
        const QTemporaryDir root;
        const QString folder = root.filePath("crashes");
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {crashOption, fault, folder});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QTEST(process.exitCode(), "signal"); // the default action has still occurred
        QVERIFY(process.readAllStandardError().contains("line 250 of the log")); // messages are still printed

        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const QByteArray report = fileContents(files.first().filePath());
        for (const QByteArray &part :
             {text, QByteArray(Product::version.data()), QByteArray("line 250 of the log"),
              QByteArray("password=***"), QByteArray("tst_crashreport(")})
            QVERIFY2(report.contains(part), (part + " is missing in:\n" + report.left(5000)).constData());
        QVERIFY2(!report.contains("Office-2024"), report.constData());
        QVERIFY(!report.contains("line 52 of the log") && report.contains("line 54 of the log"));
        QVERIFY(report.size() < CrashReports::maximumBytes);
        static const QRegularExpression time("Time: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\nSignal");
        QVERIFY(time.match(QString::fromUtf8(report)).hasMatch());
    }

    void passwordsAreReplaced_data()
    {
        const auto row = dataTable<QString, QString>({"message", "expected"});
        // Not raw strings: moc loses the functions after a raw string with an escaped quotation mark.
        row("JSON",
            "{\"password\": \"a \\\"b\", \"user\": \"admin\"}", // NOLINT(modernize-raw-string-literal)
            "{\"password\": ***, \"user\": \"admin\"}");        // NOLINT(modernize-raw-string-literal)
        row("query", "/cgi-bin/user?pwd=secret1&name=a", "/cgi-bin/user?pwd=***&name=a");
        row("address", "rtsp://admin:Office-2024@192.0.2.1/live", "rtsp://admin:***@192.0.2.1/live");
        row("XML", "<password>Secret1</password>", "<password>***</password>");
        row("name with a suffix", "wpaPassphrase: Secret,1;x pwdOld=b", "wpaPassphrase: *** pwdOld=***");
        row("header", "Authorization: Basic YWRtaW46eA==", "Authorization: Basic ***");
        row("at sign in the password", "//admin:p@Secret1@host/", "//admin:***@host/");
        row("response", "Response Body: table.Keys[0]=Secret1", "Response Body: ***");
        row("nothing", "http://192.0.2.1:8080/a@b", "http://192.0.2.1:8080/a@b");
    }

    void passwordsAreReplaced()
    {
        QFETCH(QString, message);
        QTEST(RecentLog::withoutPasswords(message), "expected");
    }

    /// The notice shows the latest five reports, and is gone when the user has closed them.
    void theNextStartShowsTheReports()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        const QTemporaryDir folder;
        for (int day = 1; day <= 7; ++day)
            QVERIFY(writeFile(folder.filePath(QStringLiteral("crash-2026010%1-1.txt").arg(day)),
                              QByteArray("report ") + QByteArray::number(day)));
        QVERIFY(writeFile(folder.filePath("notes.txt"), "of the user"));
        CrashReports reports(folder.path());
        Texts texts;
        QQmlEngine engine;
        const auto window = openScene(engine, notice, {{"crashReports", &reports}, {"texts", &texts}});
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto find = [&](const QString &name) {
            return findBelow(window->contentItem(), name, Sight::Visible);
        };
        const auto click = [&](const QString &name) {
            const QQuickItem *item = find(name);
            QVERIFY2(item, qPrintable(name));
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                              item->mapToScene(item->boundingRect().center()).toPoint());
        };
        click("bannerLink");
        QTRY_VERIFY(find("cgiResponseLines"));
        QTRY_VERIFY(find("cgiResponseLines")->hasActiveFocus()); // it is open
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "report 7\n\nreport 6\n\nreport 5\n\nreport 4\n\nreport 3");
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!find("crashReportNotice"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"notes.txt"});
    }

    void theClosedNoticeKeepsTheReports()
    {
        const QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("crash-1.txt"), "report"));
        CrashReports reports(folder.path());
        Texts texts;
        QQmlEngine engine;
        const auto window = openScene(engine, notice, {{"crashReports", &reports}, {"texts", &texts}});
        QVERIFY(window && QTest::qWaitForWindowExposed(window.get()));
        const QQuickItem *button = findBelow(window->contentItem(), "bannerCloseButton", Sight::Visible);
        QVERIFY(button);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          button->mapToScene(button->boundingRect().center()).toPoint());
        QVERIFY(!findBelow(window->contentItem(), "crashReportNotice", Sight::Visible));
        QCOMPARE(CrashReports(folder.path()).count(), 1);
    }
};

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String(crashOption))
        return crash(arguments.at(2).toLatin1(), arguments.at(3));
    TestCrashReport test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_crashreport.moc"
