#include "builtinfonttest.h"
#include "fontcontrollertest.h"
#include "fonteditortest.h"
#include "glyphartreadertest.h"
#include "isocodepagetest.h"

#include <QApplication>
#include <QTest>

// Runs every test class of this area; the exit status counts the failed ones.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    FontControllerTest fontControllerTest;
    failed += QTest::qExec(&fontControllerTest, argc, argv);
    FontEditorTest fontEditorTest;
    failed += QTest::qExec(&fontEditorTest, argc, argv);
    IsoCodePageTest isoCodePageTest;
    failed += QTest::qExec(&isoCodePageTest, argc, argv);
    BuiltInFontTest builtInFontTest;
    failed += QTest::qExec(&builtInFontTest, argc, argv);
    GlyphArtReaderTest glyphArtReaderTest;
    failed += QTest::qExec(&glyphArtReaderTest, argc, argv);
    return failed;
}
