// What the program file and its installation carry about the program: the
// version record, for Linux in the program file itself and for Windows in
// the resource script, and the desktop entry, metadata and theme icons.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(ProgramFileTest)
#include "program_file_test.moc"
