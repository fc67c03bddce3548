#include "atomicfiletest.h"
#include "builtinfonttest.h"
#include "fontcontrollertest.h"
#include "fonteditortest.h"
#include "glyphartreadertest.h"
#include "isocodepagetest.h"
#include "testrunner.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<FontControllerTest, FontEditorTest, IsoCodePageTest, BuiltInFontTest,
                    GlyphArtReaderTest, AtomicFileTest>(argc, argv);
}
