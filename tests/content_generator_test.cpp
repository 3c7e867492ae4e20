// Runs the content generator and checks that its output is reproducible and
// that the committed content is exactly what it writes.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the generator into `directory` and returns each written file's bytes
// by name; fails the test when the generator does.
QMap<QString, QByteArray> generateInto(const QTemporaryDir &directory)
{
    QProcess generator;
    generator.start(GENERATOR, {directory.path()});
    // waitForFinished also returns false when the process could not start, so a missing generator
    // is reported here too, not just one that runs past 100 seconds. qFail records the failure
    // without leaving the function; the caller must check currentTestFailed() before it uses the
    // map.
    if (!generator.waitForFinished(100000))
        QTest::qFail("the generator did not finish", __FILE__, __LINE__);
    else if (generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0)
        QTest::qFail(qPrintable("the generator failed: " + generator.readAllStandardError()), __FILE__,
                     __LINE__);
    QMap<QString, QByteArray> files;
    const QDir dir(directory.path());
    // The listing covers plain files directly in the directory; a file that cannot be opened is
    // left out of the map.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace

class ContentGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void generatorIsReproducibleAndMatchesCommittedContent()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        const QMap<QString, QByteArray> firstRun = generateInto(first);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> secondRun = generateInto(second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!firstRun.isEmpty(), "the generator wrote nothing");
        // The names are compared first because value() below gives an empty array for a name the
        // second run lacks. QMap keeps its keys sorted, so the two lists can be compared directly.
        QCOMPARE(secondRun.keys(), firstRun.keys());

        for (auto it = firstRun.cbegin(); it != firstRun.cend(); ++it) {
            const QString &name = it.key();
            QVERIFY2(secondRun.value(name) == it.value(),
                     qPrintable(name + " differs between two runs of the generator"));
            QFile committed(QDir(CONTENT_DIR).filePath(name));
            QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(name + " is missing from content/"));
            QVERIFY2(committed.readAll() == it.value(),
                     qPrintable("content/" + name + " differs from what the generator writes"));
        }
    }

    void generatorFailsWhenItCannotWrite()
    {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        QProcess generator;
        // The temporary directory is new and empty, so the parent "absent" does not exist and the
        // generator has nowhere to write.
        generator.start(GENERATOR, {directory.filePath("absent/subdirectory")});
        QVERIFY(generator.waitForFinished(100000));
        // The exit code has a meaning only after a normal exit, so a crash is ruled out before the
        // code is read.
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() != 0, "the generator reported success");
        QVERIFY2(generator.readAllStandardError().contains("cannot write"), "no message on failure");
    }
};

QTEST_GUILESS_MAIN(ContentGeneratorTest)
#include "content_generator_test.moc"
