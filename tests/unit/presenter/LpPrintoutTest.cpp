/*
 * Tests LpPrintLayout's placing of key-point cells, two columns by three rows a page, and
 * LpPrintRun, which replays a learning-point script and prints one miniature per key point through
 * a PrinterPort. Most tests print to a RecordingPrinter and check its recorded calls by kind, page
 * and position; KeepingPrinter also keeps each miniature so its pixels can be compared with the
 * page the engine shows. Further tests check that printing leaves the shown page, the audio and
 * the session as they were, does not repeat messages about script faults, and gives up on a
 * refused picture or a failed start or end. The last test prints seven key points to a PDF through
 * QtPrinter and reads the word positions back with pdftotext.
 */
#include "LpEngineFixture.h"
#include "core/ProgramText.h"
#include "platform/PrinterPort.h"
#include "platform/printing/QtPrinter.h"
#include "presenter/LpPrintLayout.h"
#include "presenter/LpPrintRun.h"
#include "presenter/LpPrintout.h"
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>

namespace {
using Kind = RecordingPrinter::Kind;

// A learning point with a fixed heading and n key points "Step 1" ... "Step n", each with a line
// of text; the second key point also has a picture and a circle.
std::string keyPointScript(int n)
{
    // The heading is drawn before the first key point, so every miniature should carry it.
    std::string text = "@seeAlso 2Another point\r\n@at 10,10\r\n#LFixed heading#\r\n";
    for (int k = 1; k <= n; ++k) {
        text += "@keyPoint 9999,Step " + std::to_string(k) + "\r\n";
        text += "line of step " + std::to_string(k) + "\r\n";
        // Only key point 2 draws a picture at (100, 150) and a circle centred at (60, 170) with
        // radius 15, which lets one miniature be told from another.
        if (k == 2)
            text += "@atGraphic 100,150\r\n@picture red.bmp\r\n@circle 60,170,15,999\r\n";
        // Each key point waits for sound and time before its prompt; a print run must get through
        // these without playing anything.
        text += "@playSoundFile one.wav\r\n@waitForBothToFinish\r\n@wait 2\r\n@prompt\r\n";
    }
    return text;
}

// Keeps the miniatures as well as the calls.
struct KeepingPrinter : RecordingPrinter {
    std::vector<QImage> pictures;
    // Keeps a copy of the image and still forwards the call, so it is recorded like any other
    // picture.
    bool drawPicture(int x, int y, const QImage& picture) override
    {
        pictures.push_back(picture);
        return RecordingPrinter::drawPicture(x, y, picture);
    }
};

// Returns the page's text calls in the order they were made.
std::vector<QString> textsOf(const RecordingPrinter& printer, int page)
{
    std::vector<QString> out;
    for (const auto& c : printer.callsOf(Kind::Text))
        if (c.page == page)
            out.push_back(c.text);
    return out;
}

bool contains(const std::vector<QString>& texts, const QString& wanted)
{
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}
} // namespace

// --- Layout -----------------------------------------------------------------------------------

TEST(LpPrintLayout, CellsFillTwoColumnsAndThreeRowsAPage)
{
    struct Case {
        int keyPoint, page, index, column, row;
    };
    // The cells run left to right, then top to bottom, six to a page: key point 7 opens page 2 at
    // index 1, column 0, row 0, and 12 ends it at index 6, column 1, row 2.
    const Case cases[] = {{1, 1, 1, 0, 0}, {2, 1, 2, 1, 0}, {3, 1, 3, 0, 1}, {6, 1, 6, 1, 2},
                          {7, 2, 1, 0, 0}, {12, 2, 6, 1, 2}, {13, 3, 1, 0, 0}, {18, 3, 6, 1, 2}};
    for (const Case& c : cases) {
        const auto cell = LpPrintLayout::cell(c.keyPoint);
        EXPECT_EQ(cell.page, c.page) << c.keyPoint;
        EXPECT_EQ(cell.index, c.index) << c.keyPoint;
        EXPECT_EQ(cell.column, c.column) << c.keyPoint;
        EXPECT_EQ(cell.row, c.row) << c.keyPoint;
        // 300 pixels apart from (80, 60), 15 twips a pixel.
        EXPECT_EQ(cell.drawing, QPoint((c.column * 300 + 80) * 15, (c.row * 300 + 60) * 15)) << c.keyPoint;
    }
}

TEST(LpPrintLayout, FrameAndTitleStandAroundTheDrawing)
{
    const auto cell = LpPrintLayout::cell(4); // right column, second row: drawing at (380, 360) pixels
    // The frame starts 5 pixels left of and 10 above the drawing at (380, 360) and ends 255 pixels
    // past it, at (635, 615).
    EXPECT_EQ(cell.frame.topLeft(), QPoint(375 * 15, 350 * 15));
    EXPECT_EQ(cell.frame.bottomRight(), QPoint(635 * 15, 615 * 15));
    EXPECT_EQ(cell.title, QPoint(390 * 15, 623 * 15));
    // Neighbouring frames never touch, and the title fits above the next row's frame.
    const auto below = LpPrintLayout::cell(6);
    // The title at 623 plus 20 pixels is 643, still above 650, where the frame of key point 6
    // begins.
    EXPECT_LT(cell.title.y() + 20 * 15, below.frame.top());
    EXPECT_LT(LpPrintLayout::cell(3).frame.right(), cell.frame.left());
}

TEST(LpPrintLayout, PagesAreSixKeyPointsRoundedUp)
{
    struct Case {
        int keyPoints, pages;
    };
    // Zero key points still make one page; otherwise the count is six to a page, rounded up.
    const Case cases[] = {{0, 1}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {18, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(LpPrintLayout(c.keyPoints).pageCount(), c.pages) << c.keyPoints;
    // Key point 1 does not count as starting a page; only 7 and 13 here do.
    for (int k : {1, 2, 6, 8, 12, 14})
        EXPECT_FALSE(LpPrintLayout::startsPage(k)) << k;
    for (int k : {7, 13})
        EXPECT_TRUE(LpPrintLayout::startsPage(k)) << k;
}

TEST(LpPrintLayout, NameLineStaysOnAShortPage)
{
    // With 16000 as the second argument the line sits at 990 pixels in twips plus 200, 15050; with
    // 14500 that would lie past it, and the result is 14300 instead.
    EXPECT_EQ(LpPrintLayout::nameLineTop(200, 16000), 990 * 15 + 200);
    EXPECT_EQ(LpPrintLayout::nameLineTop(200, 14500), 14300);
}

// --- Printout -------------------------------------------------------------------------------

struct LpPrintoutTest : LpEngineFixture {
    LpPrintoutTest()
    {
        // The shipped program texts supply the wording the tests look for, such as "Learning point
        // summary" and "Page 1 of 2".
        env.useShippedProgramTexts();
        course.subject = 2;
    }
    // Resets the program texts that the constructor loaded.
    ~LpPrintoutTest() override { programText().reset(); }

    bool print(const std::string& text, PrinterPort& printer, const std::string& name = "Number : Fractions : Adding")
    {
        // Each call makes a fresh print run, so no state passes from one print to the next.
        LpPrintRun run(env.services, course);
        return run.print(text, name, printer);
    }
};

TEST_F(LpPrintoutTest, PagesHeadingsAndPageNumbersFollowTheKeyPoints)
{
    struct Case {
        int keyPoints;
        int pages;
        std::vector<QString> nameLines;
    };
    const QString name = QStringLiteral("Number : Fractions : Adding");
    const Case cases[] = {
        {6, 1, {name}},
        {7, 2, {name + "      Page 1 of 2", name + "      Page 2 of 2"}},
        {13, 3, {name + "      Page 1 of 3", name + "      Page 2 of 3", name + "      Page 3 of 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyPoints);
        RecordingPrinter printer;
        ASSERT_TRUE(print(keyPointScript(c.keyPoints), printer));
        EXPECT_EQ(printer.pagesPrinted(), c.pages);
        EXPECT_EQ(printer.calls.front().kind, Kind::Begin);
        EXPECT_EQ(printer.calls.back().kind, Kind::End);
        EXPECT_EQ(printer.callsOf(Kind::Picture).size(), static_cast<size_t>(c.keyPoints));
        // Four frame lines a cell.
        EXPECT_EQ(printer.callsOf(Kind::Line).size(), static_cast<size_t>(4 * c.keyPoints));
        for (int page = 1; page <= c.pages; ++page) {
            const auto texts = textsOf(printer, page);
            EXPECT_TRUE(contains(texts, QStringLiteral("Learning point summary"))) << page;
            EXPECT_TRUE(contains(texts, c.nameLines[static_cast<size_t>(page - 1)])) << page;
        }
        // Every key point's title, on its own page.
        for (int k = 1; k <= c.keyPoints; ++k)
            EXPECT_TRUE(contains(textsOf(printer, (k - 1) / 6 + 1), QString("Step %1").arg(k))) << k;
    }
}

TEST_F(LpPrintoutTest, KeyPointThreeIsInTheLeftColumnOfTheSecondRow)
{
    RecordingPrinter printer;
    ASSERT_TRUE(print(keyPointScript(7), printer));
    const auto pictures = printer.callsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 7u);
    // The third cell is column 0, row 1, so its drawing is at (80, 360) pixels.
    EXPECT_EQ(QPoint(pictures[2].x, pictures[2].y), QPoint(80 * 15, 360 * 15));
    EXPECT_EQ(pictures[2].pictureSize, QSize(255, 255));
    // The seventh starts the second page in the first cell.
    EXPECT_EQ(pictures[6].page, 2);
    EXPECT_EQ(QPoint(pictures[6].x, pictures[6].y), QPoint(80 * 15, 60 * 15));
    int titles = 0;
    for (const auto& t : printer.callsOf(Kind::Text)) {
        if (t.text != "Step 3")
            continue;
        ++titles;
        // The title sits 10 pixels right of the drawing and at 623, as in the layout test.
        EXPECT_EQ(QPoint(t.x, t.y), QPoint(90 * 15, 623 * 15));
    }
    EXPECT_EQ(titles, 1);
}

TEST_F(LpPrintoutTest, MiniatureShowsTheKeyPointAsThePageDid)
{
    // The page on show, at the second key point: its picture and circle.
    start(keyPointScript(3));
    // Five seconds cover each key point's sound and its two-second wait before the prompt.
    env.scheduler.advance(5000);
    engine->Forward_click();
    env.scheduler.advance(5000);
    ASSERT_EQ(engine->currentKeyPoint(), 2);
    const QImage page = engine->surface().image();

    KeepingPrinter printer;
    ASSERT_TRUE(print(keyPointScript(3), printer));
    ASSERT_EQ(printer.pictures.size(), 3u);
    const QImage& first = printer.pictures[0];
    const QImage& second = printer.pictures[1];
    // The picture at (100, 150) is only in the second key point's miniature, in the page's colours.
    EXPECT_EQ(second.pixel(105, 155), page.pixel(105, 155));
    EXPECT_EQ(first.pixel(105, 155), qRgb(255, 255, 255));
    // The circle around (60, 170) of radius 15.
    EXPECT_EQ(second.pixel(60, 155), page.pixel(60, 155));
    EXPECT_NE(second.pixel(60, 155), qRgb(255, 255, 255));
    // Both carry the fixed heading, on white paper.
    auto inkIn = [](const QImage& image, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    EXPECT_GT(inkIn(first, QRect(10, 10, 100, 14)), 0);
    EXPECT_GT(inkIn(second, QRect(10, 10, 100, 14)), 0);
    EXPECT_EQ(first.pixel(250, 250), qRgb(255, 255, 255));
    EXPECT_NE(first, second);
}

TEST_F(LpPrintoutTest, PageOnShowAndSessionAreLeftAsTheyWere)
{
    start(keyPointScript(3));
    env.scheduler.advance(5000);
    engine->Forward_click();
    env.scheduler.advance(5000);
    engine->Forward_click();
    env.scheduler.advance(5000);
    // Stepping back from 3 to 2 leaves the page on a key point reached by a backward move before
    // printing.
    engine->backward_Click();
    ASSERT_EQ(engine->currentKeyPoint(), 2);
    const QImage page = engine->surface().image();
    const auto plays = audio.lastPlayId();
    session().dataDirty = kFalse;
    run.calls.clear();
    course.lookedUp.clear();
    // A copy of the whole session is taken to compare the fast-forward flag after printing.
    const SessionState before = session();

    RecordingPrinter printer;
    ASSERT_TRUE(print(keyPointScript(3), printer));

    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(engine->surface().image(), page);
    // The last play id would move if the print run had started a sound.
    EXPECT_EQ(audio.lastPlayId(), plays) << "the print run played a sound";
    EXPECT_TRUE(run.calls.empty());
    EXPECT_TRUE(course.lookedUp.empty());
    EXPECT_EQ(session().fastForward, before.fastForward);
    EXPECT_EQ(session().fastEngine, kFalse);
    EXPECT_EQ(session().dataDirty, kFalse);
    EXPECT_TRUE(messages().empty());
}

// The page on show tells the pupil of a script's faults when it reaches them; printing runs the
// same script again and must not tell them a second time, nor lose the lines after a broken one.
TEST_F(LpPrintoutTest, PrintingTellsNothingThePageTellsAndKeepsEveryLine)
{
    // Key point One misses a closing "#", Two has an @endLoop and Three an unknown command.
    const std::string broken = script({"@keyPoint 9999,One", "@at 10,20", "Broken #Bbold line", "@at 10,60",
                                       "Line after it", "@prompt", "@keyPoint 9999,Two", "@at 10,20", "second",
                                       "@endLoop", "@prompt", "@keyPoint 9999,Three", "@at 10,20", "third",
                                       "@noSuchCommand", "never drawn", "@prompt"});
    const struct {
        const char* what;
        int forwards;  // how far the pupil went before printing
        size_t told;   // the messages of the key points reached
    } cases[] = {{"before printing, only the first key point seen", 0, 1},
                 {"every fault seen first", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env.prompter.shown.clear();
        start(broken);
        for (int k = 0; k < c.forwards; ++k) {
            engine->Forward_click();
            env.scheduler.advance(10);
        }
        ASSERT_EQ(messages().size(), c.told);
        ASSERT_EQ(messages().front(), MarkupRenderer::kMissingHash);

        KeepingPrinter printer;
        ASSERT_TRUE(print(broken, printer));
        EXPECT_EQ(messages().size(), c.told) << "printing told the pupil again";
        ASSERT_EQ(printer.pictures.size(), 3u);
        const QImage& first = printer.pictures[0];
        bool lineAfter = false;
        // Searches the area where "Line after it" was drawn, from (10, 60), for any ink in the
        // first miniature.
        for (int y = 60; y < 72 && !lineAfter; ++y)
            for (int x = 10; x < 60 && !lineAfter; ++x)
                lineAfter = first.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(lineAfter) << "the line after the broken one is missing from the printout";
    }
}

TEST_F(LpPrintoutTest, RefusedPictureDropsTheDocument)
{
    // Refusing the first and the fourth picture records none and three pictures; each run records
    // one Abort and no End.
    for (const int refused : {1, 4}) {
        RecordingPrinter printer;
        printer.failPictureNumber = refused;
        EXPECT_FALSE(print(keyPointScript(7), printer));
        EXPECT_EQ(printer.callsOf(Kind::Picture).size(), static_cast<size_t>(refused - 1));
        EXPECT_EQ(printer.callsOf(Kind::Abort).size(), 1u);
        EXPECT_TRUE(printer.callsOf(Kind::End).empty());
    }
    // The fast flags must be off again even after a print run that failed.
    EXPECT_EQ(session().fastForward, kFalse);
    EXPECT_EQ(session().fastEngine, kFalse);
}

TEST_F(LpPrintoutTest, DocumentThatCannotStartOrEndIsAFailure)
{
    RecordingPrinter cannotStart;
    cannotStart.failBegin = true;
    EXPECT_FALSE(print(keyPointScript(2), cannotStart));
    // A document that cannot begin gets no pictures at all.
    EXPECT_TRUE(cannotStart.callsOf(Kind::Picture).empty());

    RecordingPrinter cannotEnd;
    cannotEnd.failEnd = true;
    EXPECT_FALSE(print(keyPointScript(2), cannotEnd));
}

TEST_F(LpPrintoutTest, LearningPointWithoutKeyPointsPrintsItsHeadingOnly)
{
    RecordingPrinter printer;
    ASSERT_TRUE(print("just a line\r\n", printer, "Name"));
    EXPECT_EQ(printer.pagesPrinted(), 1);
    EXPECT_TRUE(printer.callsOf(Kind::Picture).empty());
    // Only the page heading and the name line are printed, in that order.
    EXPECT_EQ(textsOf(printer, 1), (std::vector<QString>{"Learning point summary", "Name"}));
}

// The real printer, to a PDF file: the pages and where the words landed.
TEST_F(LpPrintoutTest, SevenKeyPointsMakeATwoPagePdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The PDF checks depend on the external pdftotext tool, so the test is skipped without it.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::filesystem::path pdf = env.root() / "printout.pdf";
    QtPrinter printer;
    printer.printToPdfFile(pdf);
    // choosePrinter must succeed before the print, even when the output is a PDF file.
    ASSERT_TRUE(printer.choosePrinter());
    ASSERT_TRUE(print(keyPointScript(7), printer));

    QProcess extract;
    // With -bbox, pdftotext writes each word with its box to standard output, which "-" selects.
    extract.start(pdftotext, {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000));
    const QString html = QString::fromUtf8(extract.readAllStandardOutput());
    // Splitting on "<page " leaves the text before the first page as the first piece, which mid(1)
    // drops, so one piece remains for each page.
    const QStringList pages = html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(pages.size(), 2);

    // Words with their boxes, in points from the sheet's top-left corner.
    struct Word {
        double x, y;
        QString text;
    };
    auto words = [](const QString& page) {
        // Captures the word's left and top and its text; the right and bottom are matched but not
        // kept.
        static const QRegularExpression word(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        std::vector<Word> out;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
        return out;
    };
    auto joined = [](const std::vector<Word>& ws) {
        QStringList t;
        for (const Word& w : ws)
            t << w.text;
        return t.join(' ');
    };
    const auto first = words(pages[0]);
    const auto second = words(pages[1]);
    EXPECT_TRUE(joined(first).contains("Learning point summary"));
    EXPECT_TRUE(joined(first).contains("Page 1 of 2"));
    EXPECT_TRUE(joined(second).contains("Page 2 of 2"));
    EXPECT_TRUE(joined(second).contains("Step 7"));
    EXPECT_FALSE(joined(second).contains("Step 6"));

    // "Step 3" under the left cell of the second row: left of "Step 4", below "Step 1", above "Step 5".
    auto titleOf = [&](int k) {
        // A title is the word "Step" followed by its number word; a missing title fails the test
        // and returns an empty Word so the comparisons can still run.
        for (size_t i = 0; i + 1 < first.size(); ++i)
            if (first[i].text == "Step" && first[i + 1].text == QString::number(k))
                return first[i];
        ADD_FAILURE() << "no title Step " << k;
        return Word{};
    };
    const Word step1 = titleOf(1), step2 = titleOf(2), step3 = titleOf(3), step4 = titleOf(4), step5 = titleOf(5);
    EXPECT_NEAR(step3.x, step1.x, 1.0);
    EXPECT_LT(step3.x, step4.x);
    EXPECT_NEAR(step3.y, step4.y, 1.0);
    EXPECT_GT(step3.y, step1.y);
    EXPECT_LT(step3.y, step5.y);
    // 300 design pixels between rows: 225 points.
    EXPECT_NEAR(step3.y - step1.y, 225.0, 1.0);
    EXPECT_NEAR(step2.x - step1.x, 225.0, 1.0);
}
