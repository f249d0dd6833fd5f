/*
 * Checks the picture table returned by pictureList() against what the program needs. Every file
 * the program names must be present and go to Destination::Media. Paths must be unique per
 * destination, ignoring case. Sizes must be positive, and sprites must fit the 640 x 480 mask.
 * Layers of the four tutor arts must stay inside the tutor box, and pressed calculator keys must
 * match calculatorKeyRect. The helpers build a lowercased path index and the expected name list,
 * so lookups ignore case differences between the two. The last test checks the calculatorKeyRect
 * grid itself: all 44 keys lie on the 114 x 197 face and none overlap.
 */
#include "pictures/CalculatorArtist.h"
#include "pictures/PictureList.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>

using namespace demo_media;

namespace {

// Lowercases byte by byte. The unsigned char parameter keeps std::tolower from receiving a
// negative char, which is undefined for bytes above 127.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Indexes the table by lowercased path, so a request such as ACdown.bmp finds an entry stored as
// acdown.bmp. If two entries share a lowercased path, the later one replaces the earlier in the
// map.
std::map<std::string, const PictureEntry*> byLowerPath() {
    std::map<std::string, const PictureEntry*> m;
    for (const PictureEntry& e : pictureList()) m[lower(e.path)] = &e;
    return m;
}

// Appends animate\<prefix><n>.dib for n from first to last inclusive, zero padded to the given
// number of digits. For example, addRange(n, "babrit", 1, 14, 2) gives babrit01.dib to
// babrit14.dib, while digits 1 gives smoke1.dib to smoke12.dib with no padding.
void addRange(std::vector<std::string>& out, const char* prefix, int first, int last, int digits) {
    for (int n = first; n <= last; ++n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%0*d", digits, n);
        out.push_back(std::string("animate\\") + prefix + buf + ".dib");
    }
}

// Every media file that the program's animation tables, backgrounds, dialogs, question pages,
// calculator and units palette ask for by name.
std::vector<std::string> namedMediaFiles() {
    std::vector<std::string> n;
    // Bitmaps under mathint named directly; the next list holds the pressed calculator keys.
    for (const char* f : {"babbackl", "fibolp", "gibblp", "paslp", "plnbgdlp", "babbackq", "fiboq", "gibbq", "pasq",
                          "plnbgdq", "babback", "fibback", "gibback", "pasback", "geneback", "plnbgd", "stafbab",
                          "staffib", "stafgib", "stafpas", "stafcol", "stafwipe", "query"})
        n.push_back(std::string("mathint\\") + f + ".bmp");
    for (const char* f : {"0down", "1down", "2down", "3down", "4down", "5down", "6down", "7down", "8down", "9down",
                          "ACdown", "adddown", "bluedown", "cdown", "divdown", "equaldwn", "multdown", "perdown",
                          "pidown", "pointdwn", "subdown"})
        n.push_back(std::string("mathint\\") + f + ".bmp");
    n.push_back("mathdemo\\pictures\\keystpiv.bmp");
    n.push_back("mathdemo\\pictures\\equatico.bmp");
    // Each unit name d becomes dragIcon\<d>drag.ico, so mm gives dragIcon\mmdrag.ico.
    for (const char* d : {"mm", "cm", "m", "km", "mm2", "cm2", "m2", "km2", "mm4", "cm4", "m4", "ml", "cl", "l",
                          "mill", "gm", "kg", "ton", "sec", "min", "hour", "days", "week", "mont", "year", "msec",
                          "kms", "mss", "poun", "penc"})
        n.push_back(std::string("dragIcon\\") + d + "drag.ico");
    addRange(n, "babrit", 1, 14, 2);
    addRange(n, "babwalk", 1, 5, 1);
    addRange(n, "point", 1, 6, 2);
    addRange(n, "eye", 1, 2, 2);
    addRange(n, "fibosw", 1, 19, 2);
    addRange(n, "fibora", 1, 8, 2);
    addRange(n, "fibola", 1, 6, 2);
    addRange(n, "pytha", 1, 21, 2);
    // Only frames 3 and 4 of pythleg are named.
    addRange(n, "pythleg", 3, 4, 1);
    addRange(n, "smoke", 1, 12, 1);
    addRange(n, "gibl", 1, 16, 2);
    addRange(n, "gibr", 1, 15, 2);
    addRange(n, "gibm", 1, 2, 2);
    addRange(n, "pasa", 1, 23, 2);
    addRange(n, "paslegu", 1, 6, 1);
    addRange(n, "pashead", 1, 7, 1);
    // Single frames that belong to no numbered run.
    for (const char* f : {"babhalf", "fibomid", "fiboaba", "fibohd00", "fibohd01", "fibohd03", "pythhead", "pythmout",
                          "pythagm", "giblect", "giblegs", "pasleg01", "paslegs", "pastable"})
        n.push_back(std::string("animate\\") + f + ".dib");
    // The two talk frames are .bmp files in the animate folder, not .dib.
    n.push_back("animate\\talk03.bmp");
    n.push_back("animate\\talk04.bmp");
    return n;
}

}  // namespace

// ASSERT_NE ends the test at the first missing name, before it->second could be read from the end
// iterator. Each name is lowercased the same way as the index keys.
TEST(PictureList, HoldsEveryMediaFileTheProgramAsksFor) {
    const auto paths = byLowerPath();
    for (const std::string& name : namedMediaFiles()) {
        const auto it = paths.find(lower(name));
        ASSERT_NE(it, paths.end()) << "missing " << name;
        EXPECT_EQ(it->second->destination, Destination::Media) << name;
    }
}

// The key pairs the destination with the lowercased path, so one path may appear once per
// destination. insert reports false in .second when the pair is already there.
TEST(PictureList, NamesAreUniqueIgnoringCase) {
    std::set<std::pair<int, std::string>> seen;
    for (const PictureEntry& e : pictureList())
        EXPECT_TRUE(seen.insert({static_cast<int>(e.destination), lower(e.path)}).second) << "twice: " << e.path;
}

TEST(PictureList, SizesSuitTheSpriteMask) {
    for (const PictureEntry& e : pictureList()) {
        EXPECT_GT(e.width, 0) << e.path;
        EXPECT_GT(e.height, 0) << e.path;
        // Non-sprite entries have no upper bound here, only the positive sizes checked above.
        if (e.sprite) {  // the shared mask bitmap is 640 x 480
            EXPECT_LE(e.width, 640) << e.path;
            EXPECT_LE(e.height, 480) << e.path;
        }
    }
}

// Entry x and y are offsets from the tutor's position. Each layer must therefore run from 15 + x
// >= 0 to at most 233 across, and from 236 + y >= 0 to at most layout::kSurfaceHeight down. For
// example, x -15 with width 233 covers 0 to 233 and passes. Entries of any other art are skipped.
TEST(PictureList, TutorLayersStayInsideTheTutorBoxLeftOfThePanel) {
    // The tutor stands at (15, 236) on the 261 x 321 surface; the panel buttons start at x 233.
    for (const PictureEntry& e : pictureList()) {
        if (e.art != Art::Vav && e.art != Art::Zud && e.art != Art::RazVaz && e.art != Art::Ziv) continue;
        EXPECT_GE(15 + e.x, 0) << e.path;
        EXPECT_LE(15 + e.x + e.width, 233) << e.path;
        EXPECT_GE(236 + e.y, 0) << e.path;
        EXPECT_LE(236 + e.y + e.height, layout::kSurfaceHeight) << e.path;
    }
}

TEST(PictureList, PressedKeysHaveTheSizeOfTheKeysTheyCover) {
    const auto paths = byLowerPath();
    // calculatorKeyRect takes area, column and row. The file names are looked up in lowercase
    // because the index is lowercased.
    EXPECT_EQ(paths.at("mathint\\bluedown.bmp")->width, calculatorKeyRect(0, 1, 1).width());
    EXPECT_EQ(paths.at("mathint\\bluedown.bmp")->height, calculatorKeyRect(0, 1, 1).height());
    EXPECT_EQ(paths.at("mathint\\7down.bmp")->width, calculatorKeyRect(4, 1, 1).width());
    EXPECT_EQ(paths.at("mathint\\7down.bmp")->height, calculatorKeyRect(4, 1, 1).height());
    EXPECT_EQ(paths.at("mathint\\acdown.bmp")->width, calculatorKeyRect(5, 2, 1).width());
    EXPECT_EQ(paths.at("mathint\\acdown.bmp")->height, calculatorKeyRect(5, 2, 1).height());
    // The face size matches the face rectangle used by the grid test below.
    EXPECT_EQ(paths.at("calcface.bmp")->width, 114);
    EXPECT_EQ(paths.at("calcface.bmp")->height, 197);
}

TEST(CalculatorKeyGrid, KeysLieOnTheFaceAndNeverOverlap) {
    struct Area { int area, columns, rows; };
    std::vector<QRect> keys;
    // Areas 0 to 3 are one row of six keys, and areas 4 and 5 are four rows of three and two keys.
    // That gives 24 + 12 + 8 = 44 rectangles; columns and rows count from 1.
    for (const Area& a : {Area{0, 6, 1}, Area{1, 6, 1}, Area{2, 6, 1}, Area{3, 6, 1}, Area{4, 3, 4}, Area{5, 2, 4}})
        for (int r = 1; r <= a.rows; ++r)
            for (int c = 1; c <= a.columns; ++c) keys.push_back(calculatorKeyRect(a.area, c, r));
    const QRect face(0, 0, 114, 197);
    // QRect::contains with a rectangle requires it to lie wholly inside. Starting j after i checks
    // each pair once.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(face.contains(keys[i])) << "key " << i;
        for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(keys[i].intersects(keys[j])) << i << " and " << j;
    }
    // The pressed picture of a function key sits one pixel below the row's top, and the first
    // three keys of a row one pixel further right.
    EXPECT_EQ(calculatorKeyRect(1, 1, 1).topLeft(), QPoint(5, 65));
    EXPECT_EQ(calculatorKeyRect(1, 4, 1).topLeft(), QPoint(59, 65));
    EXPECT_EQ(calculatorKeyRect(4, 3, 4).topLeft(), QPoint(44, 176));
}
