// What the program file and its installation carry about the program: the
// version record, for Linux in the program file itself and for Windows in
// the resource script, the desktop entry, metadata and theme icons, the
// platform's hardening, and content carried inside the file rather than read
// from disk.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// The version record's strings, in their order.
const QList<std::pair<QByteArray, QByteArray>> record{
    {"CompanyName", "Vorlisk"},         {"ProductName", "Orvanta"},     {"FileVersion", "1.00.0001"},
    {"ProductVersion", "1.00.0001"},    {"InternalName", "Orvanta"},    {"OriginalFilename", "Orvanta.Exe"},
};

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Checks that the strings stand in the data in this order.
void expectInOrder(const QByteArray& data, const QList<QByteArray>& strings)
{
    qsizetype from = 0;
    for (const QByteArray& expected : strings) {
        const qsizetype at = data.indexOf(expected, from);
        QVERIFY2(at >= 0, expected.constData());
        from = at + expected.size();
    }
}

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The paths a system-call trace shows opened, with the process that opened
// each: lines such as `4711 openat(AT_FDCWD, "/etc/ld.so.cache", ...) = 3`,
// or a call left unfinished while another thread ran, its result to come.
struct Opened {
    qint64 process;
    QString path;
    bool succeeded;
};

QList<Opened> openedPaths(const QByteArray& trace)
{
    static const QRegularExpression call(
        QStringLiteral(R"call(^(\d+)\s+(?:open|openat|openat2|creat)\((?:[^"]*,\s*)?"([^"]*)"(?:.*=\s*(-?\d+))?)call"));
    QList<Opened> opened;
    for (const QByteArray& line : trace.split('\n')) {
        const QRegularExpressionMatch match = call.match(QString::fromLocal8Bit(line));
        if (match.hasMatch())
            opened.append({match.captured(1).toLongLong(), match.captured(2),
                           !match.captured(3).isEmpty() && match.captured(3).toInt() >= 0});
    }
    return opened;
}

} // namespace

class ProgramFileTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramFileCarriesItsVersionRecord()
    {
        const QByteArray section = run(QStringLiteral("readelf"), {"-p", ".orvanta.version", ORVANTA});
        QList<QByteArray> expected;
        for (const auto& [field, value] : record)
            expected << field + '=' + value;
        expected << "0409" << "1200";
        expectInOrder(section, expected);
    }

    void theWindowsResourceScriptCompilesWithTheRecordAndTheIcon()
    {
        QTemporaryDir output;
        const QString object = output.filePath(QStringLiteral("orvanta.o"));
        run(QStringLiteral("x86_64-w64-mingw32-windres"),
            {"--preprocessor=cpp", "--include-dir", CONTENT_DIR, "-O", "coff", RESOURCE_SCRIPT, "-o", object});
        const QByteArray compiled = fileContents(object);
        QVERIFY2(!compiled.isEmpty(), "the resource script did not compile");
        QList<QByteArray> expected;
        for (const auto& [field, value] : record)
            expected << utf16(QString::fromLatin1(field)) << utf16(QString::fromLatin1(value));
        expected << utf16(QStringLiteral("Translation"));
        expectInOrder(compiled, expected);
        // Both images of the sun icon, as stored in the icon file.
        const QByteArray icon = fileContents(QStringLiteral(CONTENT_DIR "/sun.ico"));
        QVERIFY(compiled.contains(icon.mid(38, 744)));
        QVERIFY(compiled.contains(icon.mid(782, 296)));
    }

    void installationAddsTheDesktopEntryMetadataAndIcons()
    {
        QTemporaryDir prefix;
        run(QStringLiteral("cmake"), {"--install", BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY(QFile::exists(prefix.filePath(QStringLiteral("bin/orvanta"))));
        const QByteArray entry = fileContents(prefix.filePath(QStringLiteral("share/applications/orvanta.desktop")));
        QVERIFY(entry.contains("\nExec=orvanta\n"));
        QVERIFY(entry.contains("\nIcon=orvanta\n"));
        const QByteArray metadata = fileContents(prefix.filePath(QStringLiteral("share/metainfo/orvanta.metainfo.xml")));
        QVERIFY(metadata.contains("<release version=\"1.00.0001\""));
        for (const int size : {16, 32}) {
            const QImage icon(prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/orvanta.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // A position-independent program file, its relocations all bound at start
    // and their table then made read-only, and functions that check their
    // stack on return.
    void theProgramFileIsHardened()
    {
        const QByteArray header = run(QStringLiteral("readelf"), {"--file-header", ORVANTA});
        QVERIFY2(QRegularExpression(QStringLiteral(R"(Type:\s+DYN\b)")).match(QString::fromLatin1(header)).hasMatch(),
                 header.constData());
        const QByteArray segments = run(QStringLiteral("readelf"), {"--program-headers", "--wide", ORVANTA});
        QVERIFY(segments.contains("GNU_RELRO"));
        const QByteArray dynamic = run(QStringLiteral("readelf"), {"--dynamic", "--wide", ORVANTA});
        QVERIFY2(QRegularExpression(QStringLiteral(R"(\(FLAGS\)\s+BIND_NOW)")).match(QString::fromLatin1(dynamic)).hasMatch(),
                 dynamic.constData());
        QVERIFY2(QRegularExpression(QStringLiteral(R"(\(FLAGS_1\)\s+Flags:.*\bNOW\b.*\bPIE\b)"))
                     .match(QString::fromLatin1(dynamic))
                     .hasMatch(),
                 dynamic.constData());
        const QByteArray symbols = run(QStringLiteral("readelf"), {"--syms", "--wide", ORVANTA});
        QVERIFY(symbols.contains(" __stack_chk_fail@"));
    }

    // Built with the program's own options, a copy whose length the compiler
    // cannot know goes through the C library's checked copy, which stops the
    // program before it writes past the buffer.
    void copiesIntoBuffersOfKnownSizeAreChecked()
    {
        if (!FORTIFIED_BUILD)
            QSKIP("the checked functions are built only into an optimised build without sanitizers");
        const QByteArray symbols = run(QStringLiteral("readelf"), {"--syms", "--wide", FORTIFIED_COPY_PROBE});
        QVERIFY(symbols.contains(" __memcpy_chk@"));

        QProcess fits;
        fits.start(QStringLiteral(FORTIFIED_COPY_PROBE), {QStringLiteral("fifteen letters")});
        QVERIFY(fits.waitForFinished(10000));
        QCOMPARE(fits.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fits.readAllStandardOutput(), QByteArray("fifteen letters\n"));

        QProcess overflows;
        overflows.start(QStringLiteral(FORTIFIED_COPY_PROBE), {QStringLiteral("sixteen letters!")});
        QVERIFY(overflows.waitForFinished(10000));
        QCOMPARE(overflows.exitStatus(), QProcess::CrashExit);
        QVERIFY(overflows.readAllStandardError().contains("buffer overflow detected"));
        QVERIFY(overflows.readAllStandardOutput().isEmpty());
    }

    // Started from an empty folder and left to show its splash, the program
    // opens libraries, fonts and the system's settings, but not one of its
    // pictures, icons or articles: they are inside its file.
    void theProgramOpensNoneOfItsContentFromDisk()
    {
        QTemporaryDir emptyFolder;
        QTemporaryDir traceFolder;
        const QString tracePath = traceFolder.filePath(QStringLiteral("trace"));
        QProcess traced;
        traced.setWorkingDirectory(emptyFolder.path());
        traced.start(QStringLiteral("strace"), {"-f", "-o", tracePath, "-e", "trace=open,openat,openat2,creat", ORVANTA});
        QVERIFY(traced.waitForStarted(10000));
        // Still running a while later: the splash is up and waits for a click.
        QVERIFY2(!traced.waitForFinished(3000), traced.readAllStandardError().constData());

        const QList<Opened> beforeTheEnd = openedPaths(fileContents(tracePath));
        QVERIFY(!beforeTheEnd.isEmpty());
        const qint64 program = beforeTheEnd.front().process;
        QCOMPARE(::kill(static_cast<pid_t>(program), SIGTERM), 0);
        QVERIFY(traced.waitForFinished(10000));
        const QByteArray trace = fileContents(tracePath);
        const QRegularExpression killed(QStringLiteral(R"(^%1\s+\+\+\+ killed by SIGTERM \+\+\+$)").arg(program),
                                        QRegularExpression::MultilineOption);
        QVERIFY(killed.match(QString::fromLocal8Bit(trace)).hasMatch());

        const QStringList contentNames = QDir(QStringLiteral(CONTENT_DIR)).entryList({"*.bmp", "*.ico", "*.txt"}, QDir::Files);
        QVERIFY(contentNames.contains(QStringLiteral("main.bmp")));
        const QString contentFolder = QDir(QStringLiteral(CONTENT_DIR)).canonicalPath();
        const QList<Opened> opened = openedPaths(trace);
        bool openedTheToolkit = false;
        bool openedAFont = false;
        for (const Opened& open : opened) {
            const QString path = QDir::cleanPath(QDir(emptyFolder.path()).absoluteFilePath(open.path));
            QVERIFY2(!path.startsWith(contentFolder), qPrintable(path));
            QVERIFY2(!contentNames.contains(QFileInfo(path).fileName()), qPrintable(path));
            openedTheToolkit |= open.succeeded && path.contains(QStringLiteral("libQt6Widgets.so"));
            openedAFont |= open.succeeded && QRegularExpression(QStringLiteral(R"(\.(ttf|otf|pfb|t1)$)")).match(path).hasMatch();
        }
        QVERIFY(openedTheToolkit);
        QVERIFY2(openedAFont, "the splash's text was never laid out");
        QCOMPARE(QDir(emptyFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Started where there is no display to show its windows on, the program
    // says so in one line and ends with status 1, rather than letting the
    // toolkit abort.
    void withoutADisplayTheProgramSaysSoAndEndsWithStatusOne()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVANTA), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QList<QByteArray> lines = program.readAllStandardError().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("needs a graphical display"), lines[0].constData());
        QCOMPARE(lines[1], QByteArray());
    }
};

QTEST_GUILESS_MAIN(ProgramFileTest)
#include "program_file_test.moc"
