// The faces the pages are drawn in. The families the pages name are not on
// a free system; each is drawn in the free face chosen to stand in for it,
// at its size and weight, and a family that is installed is drawn in itself.

#include "pages/ShellPages.h"
#include "runtime/Fonts.h"
#include "sections/moon/MoonPages.h"
#include "sections/sun/SunPages.h"
#include "support/PageTestCase.h"
#include "support/PageTesting.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace orvanta;
using namespace orvanta::testing;

namespace {

// Qt names a family that several foundries supply with the foundry in
// brackets, as "URW Gothic [UKWN]".
QString familyWithoutFoundry(const QFontInfo& font)
{
    return font.family().section(QStringLiteral(" ["), 0, 0);
}

} // namespace

class FontFacesTest : public PageTestCase {
    Q_OBJECT

private slots:
    void eachControlIsDrawnInItsFamilysFace_data()
    {
        QTest::addColumn<const PageDefinition*>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::newRow("Century Gothic: the name on the splash")
            << &pages::main << "Label1" << "URW Gothic" << 48 << 600;
        QTest::newRow("Verdana: the version") << &pages::main << "Label2" << "DejaVu Sans" << 15 << 700;
        QTest::newRow("Comic Sans MS: the maker's label") << &pages::main << "Label3" << "Comic Neue" << 15 << 700;
        QTest::newRow("Arial bold: Launch!") << &pages::main << "Command1" << "Liberation Sans" << 13 << 700;
        QTest::newRow("Arial: an article") << &pages::sunintro << "Text1" << "Liberation Sans" << 13 << 400;
        QTest::newRow("MS Sans Serif: a page title") << &pages::sunintro << "Label2" << "Liberation Sans" << 40 << 400;
        QTest::newRow("Desdemona: a caption label")
            << &pages::sunintro << "Label3" << "GFS Theokritos" << 24 << 700;
        QTest::newRow("the toolkit's default font: the note on the phases")
            << &pages::mphrases << "Label11" << "Liberation Sans" << 11 << 400;
    }

    void eachControlIsDrawnInItsFamilysFace()
    {
        QFETCH(const PageDefinition*, page);
        QFETCH(QString, control);
        QFETCH(QString, face);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        pages->show(*page);
        QWidget* widget = testing::control(*pages, *page, qPrintable(control));
        QVERIFY(widget);
        const QFontInfo shown(widget->font());
        QCOMPARE(familyWithoutFoundry(shown), face);
        QCOMPARE(shown.pixelSize(), pixelSize);
        QCOMPARE(shown.weight(), weight);
        QVERIFY(!shown.italic());
    }

    // A family the system has is drawn in itself, not in a stand-in.
    void anInstalledFamilyIsDrawnInItself()
    {
        const QFont font = toQFont(Font{"DejaVu Serif", 12, 700, true});
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")));
        QCOMPARE(familyWithoutFoundry(QFontInfo(font)), QStringLiteral("DejaVu Serif"));
        QCOMPARE(QFontInfo(font).pixelSize(), 16);
        QVERIFY(QFontInfo(font).italic());
    }
};

QTEST_MAIN(FontFacesTest)
#include "font_faces_test.moc"
