/*
 * Checks QtPrinter and LoadablePrinter. QtPrinter draws text, lines and pictures measured in
 * twips, at 1440 to the inch and 20 to the point, into a PDF file chosen with printToPdfFile.
 * LoadablePrinter loads the print module from a file and reports when it cannot. Results are
 * judged by reading the PDF back: page objects are counted and, when pdftotext is installed, each
 * page's text is extracted. A document runs beginDocument, then drawing and newPage, then
 * endDocument. A refused step leaves failed() set until the next beginDocument.
 */
#include "platform/printing/QtPrinter.h"
#include "platform/widgets/LoadablePrinter.h"
#include "platform/widgets/PrintModule.h"
#include "support/QtTestApp.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Returns an empty array for a file that cannot be opened, so later checks fail instead of
// throwing.
QByteArray readAll(const fs::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page objects of the PDF (not the page tree, "/Type /Pages").
int pageCount(const QByteArray& pdf)
{
    // Page objects read "/Type /Page" while the page tree reads "/Type /Pages", and the lookahead
    // against 's' counts only the former. Latin-1 maps every byte to one character, so binary
    // streams cannot break the match.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}
} // namespace

class QtPrinterTest : public ::testing::Test {
protected:
    // Each test prints into its own temporary folder unless it names another file.
    void SetUp() override { printer.printToPdfFile(pdf()); }
    fs::path pdf() const { return fs::path(dir.path().toStdString()) / "printout.pdf"; }
    // A printer needs the application object before it is made, also when a test runs alone.
    struct ApplicationFirst {
        ApplicationFirst() { ensureQtApplication(); }
    } applicationFirst;
    QTemporaryDir dir;
    QtPrinter printer;
};

TEST_F(QtPrinterTest, TwoPageDocumentBecomesATwoPagePdf)
{
    ASSERT_TRUE(printer.choosePrinter());   // headless: no dialog, always "OK"
    ASSERT_TRUE(printer.beginDocument("Two pages"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(12);
    printer.setFont(font);
    printer.drawText(0, 0, QStringLiteral("First page heading"));
    // A line across the full printable width, 400 twips down.
    printer.drawLine(0, 400, printer.pageWidth(), 400);
    EXPECT_TRUE(printer.newPage());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // 1440 twips places the picture one inch in from the left and the top.
    EXPECT_TRUE(printer.drawPicture(1440, 1440, picture));
    printer.setColour(Qt::darkRed);
    printer.drawText(1440, 2000, QStringLiteral("Second page \u00A3 text"));
    // A new page with nothing on it before the end adds no blank sheet.
    EXPECT_TRUE(printer.newPage());
    ASSERT_TRUE(printer.endDocument());
    EXPECT_FALSE(printer.failed());

    const QByteArray bytes = readAll(pdf());
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // Two pages, because the trailing empty newPage did not add a third.
    EXPECT_EQ(pageCount(bytes), 2);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The page count above does not need pdftotext, so only the text check is skipped without it.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed; the text on the pages was not checked";
    QProcess extract;
    extract.start(pdftotext, {QString::fromStdString(pdf().string()), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000));
    // pdftotext separates pages with form feeds, so the pieces come out as the pages in order.
    const QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QChar('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("First page heading"));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page \u00A3 text")));
}

TEST_F(QtPrinterTest, MeasuresPagesAndTextInTwips)
{
    // An A4 or Letter sheet less its margins: between 6 and 8.5 inches wide, taller than wide.
    EXPECT_GT(printer.pageWidth(), 6 * 1440);
    EXPECT_LT(printer.pageWidth(), 8.5 * 1440);
    EXPECT_GT(printer.pageHeight(), printer.pageWidth());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);   // 12 points on the 96-dpi design
    printer.setFont(font);
    const int line = printer.lineHeight();
    // 12 points is 240 twips, and the line height must lie between that and one and a half times
    // it.
    EXPECT_GE(line, 12 * 20);      // at least the font's size
    EXPECT_LE(line, 12 * 20 * 3 / 2);
    EXPECT_GT(printer.textWidth(QStringLiteral("WWWW")), printer.textWidth(QStringLiteral("iiii")));
}

TEST_F(QtPrinterTest, StepsOutsideADocumentFail)
{
    // endDocument with no document begun fails and sets failed(), and newPage fails too.
    EXPECT_FALSE(printer.endDocument());
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.newPage());
}

TEST_F(QtPrinterTest, EmptyPictureIsRefusedAndTheDocumentCountsAsFailed)
{
    ASSERT_TRUE(printer.beginDocument("Bad picture"));
    printer.drawText(0, 0, QStringLiteral("text"));
    // A null picture is refused and spoils the whole document, so endDocument fails even though
    // the text was drawn.
    EXPECT_FALSE(printer.drawPicture(0, 500, QImage()));
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.endDocument());
}

TEST_F(QtPrinterTest, AnUnwritablePdfFileFailsAtTheStart)
{
    // The folder does not exist, so the failure appears at beginDocument rather than later.
    printer.printToPdfFile("/no/such/folder/out.pdf");
    EXPECT_FALSE(printer.beginDocument("Nowhere"));
    EXPECT_TRUE(printer.failed());
}

TEST_F(QtPrinterTest, ANewDocumentStartsClean)
{
    ASSERT_TRUE(printer.beginDocument("First"));
    EXPECT_FALSE(printer.drawPicture(0, 0, QImage()));
    // abortDocument drops the spoiled document, and the next one starts with failed() clear and
    // yields a single page.
    printer.abortDocument();
    ASSERT_TRUE(printer.beginDocument("Second"));
    EXPECT_FALSE(printer.failed());
    printer.drawText(0, 0, QStringLiteral("again"));
    EXPECT_TRUE(printer.endDocument());
    EXPECT_EQ(pageCount(readAll(pdf())), 1);
}

TEST_F(QtPrinterTest, PicturesAreStoredWithoutLoss)
{
    // A picture with fine detail, such as small text, which JPEG would smear.
    QImage picture(120, 80, QImage::Format_RGB32);
    // One pixel in five, where (7x + 13y) is a multiple of 5, is dark on a white ground.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x * 7 + y * 13) % 5 == 0 ? qRgb(20, 20, 120) : qRgb(255, 255, 255));
    ASSERT_TRUE(printer.beginDocument("Detail"));
    ASSERT_TRUE(printer.drawPicture(0, 0, picture));
    ASSERT_TRUE(printer.endDocument());
    const QByteArray bytes = readAll(pdf());
    EXPECT_TRUE(bytes.contains("/Width 120"));
    // DCTDecode is the PDF filter for JPEG data. Its absence, together with the full width of 120,
    // shows the picture was stored without resampling or JPEG.
    EXPECT_FALSE(bytes.contains("DCTDecode"));
}

TEST(QtPrinterDefaultFile, GoesToTheDocumentsFolderOnlyWhenItExists)
{
    ensureQtApplication();
    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME point at a fresh empty home, so the lookup sees only what the test
    // creates. Both are restored before any check runs.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    const fs::path homeFolder = home.path().toStdString();
    const fs::path withoutDocuments = QtPrinter::defaultPdfFile();
    fs::create_directory(homeFolder / "Documents");
    const fs::path withDocuments = QtPrinter::defaultPdfFile();
    qputenv("HOME", savedHome);
    // A variable that was unset before is removed again instead of being set to empty.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);

    EXPECT_EQ(withoutDocuments, homeFolder / "Quorvanta printout.pdf");
    EXPECT_EQ(withDocuments, homeFolder / "Documents" / "Quorvanta printout.pdf");
}

// The program's printer opens the print module beside the program when it first prints.
TEST(LoadablePrinter, PrintsThroughTheModuleAndFailsEveryDocumentWithoutIt)
{
    ensureQtApplication();
    QTemporaryDir dir;
    const fs::path pdf = fs::path(dir.path().toStdString()) / "module.pdf";
    // The module is loaded from the build folder. This first document shows that printing passes
    // through it and that loadError stays empty.
    LoadablePrinter printer(fs::path(QV_BUILD_DIR) / kPrintModuleFile, pdf);
    ASSERT_TRUE(printer.choosePrinter());
    ASSERT_TRUE(printer.beginDocument("Through the module")) << printer.loadError();
    EXPECT_GT(printer.pageWidth(), 0);
    printer.drawText(0, 0, QStringLiteral("One page"));
    ASSERT_TRUE(printer.endDocument());
    EXPECT_TRUE(printer.loadError().empty());
    EXPECT_EQ(pageCount(readAll(pdf)), 1);

    // Here the same file name is looked up in an empty folder. Choosing a printer still succeeds,
    // but every document fails and loadError names the missing file.
    LoadablePrinter missing(fs::path(dir.path().toStdString()) / kPrintModuleFile, pdf);
    EXPECT_TRUE(missing.choosePrinter()) << "nothing to choose";
    EXPECT_FALSE(missing.beginDocument("Nowhere"));
    missing.drawText(0, 0, QStringLiteral("lost"));
    EXPECT_FALSE(missing.endDocument());
    EXPECT_TRUE(missing.failed());
    EXPECT_NE(missing.loadError().find(kPrintModuleFile), std::string::npos) << missing.loadError();
}
