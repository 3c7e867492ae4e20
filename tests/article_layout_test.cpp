// Every article against its length, its line structure and its box: a box
// without a scroll bar shows its article whole, and no line broken by hand
// wraps.

#include "pages/ShellPages.h"
#include "sections/earth/EarthPages.h"
#include "sections/moon/MoonPages.h"
#include "sections/planets/PlanetPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTesting.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

struct ArticleExpectation {
    const PageDefinition* page;
    const char* file;
    int characters;
    int lines;
    int longest;
    // Every byte beyond ASCII in the article, in the order they occur.
    const char* beyondAscii = "";
};

// Articles whose lines are all broken by hand; the others hold paragraph
// lines that the box wraps, longer than any hand-broken line.
constexpr int longestHandBrokenLine = 150;

const ArticleExpectation articles[] = {
    {&pages::intro, "intro.txt", 2776, 19, 696},
    {&pages::origin, "origin.txt", 2261, 17, 189},
    {&pages::sunintro, "sunintro.txt", 1492, 15, 144, "\xD7\xD7"},
    {&pages::structure, "structure.txt", 2062, 17, 137, "\xB0"},
    {&pages::sunspots, "sunspots.txt", 1908, 16, 138, "\xB0\xB0"},
    {&pages::solarmg, "solarmg.txt", 2450, 24, 140},
    {&pages::history, "history.txt", 3142, 5, 937},
    {&pages::eintro, "eintro.txt", 2375, 24, 145, "\xB0"},
    {&pages::estruct, "estruct.txt", 4334, 59, 83, "\xD7\xB0\xB0"},
    {&pages::eintr, "eintr.txt", 2237, 18, 228},
    {&pages::age, "age.txt", 2744, 17, 998},
    {&pages::magfi, "magfi.txt", 2872, 24, 449, "\xE9"},
    {&pages::eghistory, "eghistory.txt", 8972, 63, 1024},
    {&pages::volcano, "volcano.txt", 6377, 58, 176, "\xED\xF3\xF1\xE1"},
    {&pages::mountain, "mountain.txt", 4690, 44, 144},
    {&pages::river, "river.txt", 2390, 4, 748},
    {&pages::lake, "lake.txt", 2348, 18, 149},
    {&pages::mintro, "mintro.txt", 2320, 18, 351},
    {&pages::msurface, "msurface.txt", 2399, 16, 509},
    {&pages::morigin, "morigin.txt", 2391, 18, 692},
    {&pages::mexplr, "mexplr.txt", 4843, 40, 142, "\xB0\xB0"},
    {&pages::mfirstmen, "mfirstmen.txt", 9583, 76, 624},
    {&pages::jupiter, "jupiter.txt", 7296, 61, 140, "\xB0\xB0\xB0\xB0\xB0\xB0"},
    {&pages::mercury, "mercury.txt", 2575, 6, 659, "\xB0\xB0\xB0\xB0"},
    {&pages::venus, "venus.txt", 4537, 40, 142, "\xF1"},
    {&pages::mars, "mars.txt", 8413, 76, 141, "\xB0\xB0\xB0\xB0\xB0\xB0\xB0"},
    {&pages::saturn, "saturn.txt", 4721, 19, 987, "\xB0\xB0\xB0\xB0\xB0\xB0"},
};

QByteArray contentOf(const char* file)
{
    QFile content(QStringLiteral(CONTENT_DIR "/") + QString::fromLatin1(file));
    return content.open(QIODevice::ReadOnly) ? content.readAll() : QByteArray();
}

} // namespace

class ArticleLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void articleMatchesItsLengthAndLines_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(articles); ++i)
            QTest::newRow(articles[i].file) << static_cast<int>(i);
    }

    void articleMatchesItsLengthAndLines()
    {
        QFETCH(int, index);
        const ArticleExpectation& expected = articles[index];
        const QByteArray bytes = contentOf(expected.file);
        QVERIFY2(!bytes.isEmpty(), expected.file);
        QVERIFY2(std::abs(bytes.size() - expected.characters) <= expected.characters * 3 / 100,
                 qPrintable(QStringLiteral("%1 characters").arg(bytes.size())));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), expected.lines);
        qsizetype longest = 0;
        for (const QByteArray& line : lines)
            longest = std::max(longest, line.endsWith('\r') ? line.size() - 1 : line.size());
        QVERIFY2(longest <= expected.longest && longest >= expected.longest - 10,
                 qPrintable(QStringLiteral("longest line %1").arg(longest)));
        QByteArray beyondAscii;
        for (const char byte : bytes)
            if (static_cast<unsigned char>(byte) >= 0x80)
                beyondAscii += byte;
        QCOMPARE(beyondAscii, QByteArray(expected.beyondAscii));
    }

    // The box holds each byte beyond ASCII as the Latin-1 character it
    // stands for (the degree sign as U+00B0, the multiplication sign as
    // U+00D7), and nothing that a wrong decoding would put in their place.
    void theBoxShowsTheCharactersBeyondAscii_data() { articleMatchesItsLengthAndLines_data(); }

    void theBoxShowsTheCharactersBeyondAscii()
    {
        QFETCH(int, index);
        const ArticleExpectation& expected = articles[index];
        Pages pages;
        pages.show(*expected.page);
        auto* box = control<QPlainTextEdit>(pages, *expected.page, "Text1");
        QVERIFY(box);
        QString shownBeyondAscii;
        for (const QChar character : box->toPlainText())
            if (character.unicode() >= 0x80)
                shownBeyondAscii += character;
        QString expectedCharacters;
        for (const char* byte = expected.beyondAscii; *byte; ++byte)
            expectedCharacters += QChar(static_cast<unsigned char>(*byte));
        QCOMPARE(shownBeyondAscii, expectedCharacters);
    }

    void articleFitsItsBox_data() { articleMatchesItsLengthAndLines_data(); }

    void articleFitsItsBox()
    {
        QFETCH(int, index);
        const ArticleExpectation& expected = articles[index];
        Pages pages;
        pages.show(*expected.page);
        QVERIFY(QTest::qWaitForWindowExposed(pages.window(*expected.page)));
        auto* box = control<QPlainTextEdit>(pages, *expected.page, "Text1");
        QVERIFY(box);
        if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            QVERIFY2(box->verticalScrollBar()->maximum() == 0, "the article does not fit its box");
        // The box lays out only the blocks it has shown; asking for a block's
        // rectangle lays it out, so lines below the fold are checked too.
        QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);
            if (block.length() <= longestHandBrokenLine)
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
    }
};

QTEST_MAIN(ArticleLayoutTest)
#include "article_layout_test.moc"
