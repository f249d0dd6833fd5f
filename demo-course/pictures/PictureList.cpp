/*
 * Builds, on the first call to pictureList, the fixed list of every picture the generator
 * produces. buildList runs the add functions in a set order, each appending rows through a
 * ListBuilder that fills PictureEntry fields in declaration order and spells numbered tutor
 * frames. That order is the order in which files are written and shown. Within a row, Art picks
 * the artist, and the variant number and file stem are what that artist goes on.
 */
#include "pictures/PictureList.h"

#include "pictures/ContentPicture.h"

#include <cstdio>

namespace demo_media {

namespace {

using D = Destination;

// Collects rows in call order; the frame helpers fix the media animate folder, the sprite flag and
// variant 0 that all tutor frames share.
class ListBuilder {
public:
    // Filled in call order and moved out by buildList.
    std::vector<PictureEntry> rows;

    void add(D d, std::string path, int w, int h, bool sprite, Art art, int variant, int x, int y,
             const char* what) {
        // Brace initialisation follows PictureEntry's field order, so the parameters must stay in
        // that order: destination, path, size, sprite, art, variant, x, y, what.
        rows.push_back({d, std::move(path), w, h, sprite, art, variant, x, y, what});
    }
    // A run of numbered tutor frames, e.g. babrit01 .. babrit14 (digits = width of the number).
    void frames(const char* prefix, int first, int last, int digits, const char* ext, int w, int h,
                Art art, int x, int y, const char* what) {
        for (int n = first; n <= last; ++n) {
            char number[8];
            // %0*d pads n with zeros to at least 'digits' characters: prefix babrit, n 1 and
            // digits 2 give babrit01, while with digits 1, n 10 still prints as 10.
            std::snprintf(number, sizeof number, "%0*d", digits, n);
            // Frames of one run differ only in name, while sharing size, offset and caption.
            add(D::Media, std::string("animate\\") + prefix + number + ext, w, h, true, art, 0, x, y, what);
        }
    }
    // A single unnumbered frame, with the same folder, sprite flag and variant as a run of frames.
    void frame(const char* name, int w, int h, Art art, int x, int y, const char* what) {
        add(D::Media, std::string("animate\\") + name, w, h, true, art, 0, x, y, what);
    }
};

// Adds the full-surface page backgrounds for each subject, the staff room pictures and the query
// tutor, storing the loop index s as the variant.
void addBackgrounds(ListBuilder& b) {
    using namespace layout;
    const char* lp[] = {"plnbgdlp.bmp", "babbackl.bmp", "fibolp.bmp", "gibblp.bmp", "paslp.bmp"};
    const char* q[] = {"plnbgdq.bmp", "babbackq.bmp", "fiboq.bmp", "gibbq.bmp", "pasq.bmp"};
    const char* menu[] = {"plnbgd.bmp", "babback.bmp", "fibback.bmp", "gibback.bmp", "pasback.bmp", "geneback.bmp"};
    // The loop bounds match the array lengths: five names in lp and q here, six in menu below.
    for (int s = 0; s <= 4; ++s) {
        b.add(D::Media, std::string("mathint\\") + lp[s], kSurfaceWidth, kSurfaceHeight, false,
              Art::LpBackground, s, 0, 0, "learning-point page: exercise paper, tutor stage, button panel");
        b.add(D::Media, std::string("mathint\\") + q[s], kSurfaceWidth, kSurfaceHeight, false,
              Art::QuestionBackground, s, 0, 0, "question page: paper with margin, icon panel");
    }
    for (int s = 0; s <= 5; ++s)
        b.add(D::Media, std::string("mathint\\") + menu[s], kSurfaceWidth, kSurfaceHeight, false,
              Art::MenuBackground, s, 0, 0, "topic menu: title band, ruled rows, score column");
    const char* staff[] = {"stafcol.bmp", "stafbab.bmp", "staffib.bmp", "stafgib.bmp", "stafpas.bmp"};
    // Variant 0, stafcol, is the room with every tutor; variants 1 to 4 show one subject's tutor.
    for (int s = 0; s <= 4; ++s)
        b.add(D::Media, std::string("mathint\\") + staff[s], kStaffRoomWidth, kStaffRoomHeight, true,
              Art::StaffRoom, s, kStaffRoomX, kStaffRoomY,
              s == 0 ? "staff room with all tutors" : "staff room with the subject's tutor");
    // The wipe is opaque, not a sprite, and has the staff room's size and place.
    b.add(D::Media, "mathint\\stafwipe.bmp", kStaffRoomWidth, kStaffRoomHeight, false, Art::StaffWipe, 0,
          kStaffRoomX, kStaffRoomY, "the bare desk under the staff room");
    // The upper-case extension stays as written in the path and the stem; isIcon lowers case only
    // for its own test.
    b.add(D::Media, "mathint\\query.BMP", 96, 120, true, Art::QueryTutor, 0, 2, 0,
          "tutor wondering, with a question mark");
}

// Pressed calculator keys go to the media folder as sprites, with keypad keys 18 x 16 and operator
// keys 19 x 16; the face and INV lamp go to the program images.
void addCalculator(ListBuilder& b) {
    const char* keypad[] = {"7down", "8down", "9down", "4down", "5down", "6down",
                            "1down", "2down", "3down", "0down", "pointdwn", "perdown"};
    for (const char* k : keypad)
        b.add(D::Media, std::string("mathint\\") + k + ".bmp", 18, 16, true, Art::CalculatorKey, 0, -1, -1,
              "grey key pad key, pressed");
    const char* ops[] = {"cdown", "ACdown", "multdown", "divdown", "adddown", "subdown", "equaldwn", "pidown"};
    for (const char* k : ops)
        b.add(D::Media, std::string("mathint\\") + k + ".bmp", 19, 16, true, Art::CalculatorKey, 0, -1, -1,
              "operator key, pressed");
    b.add(D::Media, "mathint\\bluedown.bmp", 16, 11, true, Art::CalculatorKey, 0, -1, -1, "blue key, pressed");
    b.add(D::Program, "calcFace.bmp", 114, 197, false, Art::CalculatorFace, 0, 0, 0,
          "calculator face: green display, 4 x 6 blue keys, grey pad, orange C/AC");
    // Variant 1 separates the lamp from the face, which is variant 0, within the CalculatorFace
    // family.
    b.add(D::Program, "calcInv.bmp", 14, 10, false, Art::CalculatorFace, 1, 5, 45, "INV indicator lamp");
}

// Tutor layers carry x, y as offsets from the tutor's position; for example, Vav's pointing arm
// sits at 33, -15 from it while his whole figure sits at 0, 0.
void addVav(ListBuilder& b) {
    const Art a = Art::Vav;
    b.frames("babrit", 1, 14, 2, ".dib", 64, 85, a, 0, 0, "Vav whole figure: stick, calculator poses");
    b.frames("babwalk", 1, 5, 1, ".dib", 64, 85, a, 0, 0, "Vav walking to the right");
    b.frame("babhalf.dib", 64, 85, a, 0, 0, "Vav without his right arm, for pointing");
    b.frames("point", 1, 6, 2, ".dib", 31, 66, a, 33, -15, "Vav's pointing arm, down to up");
    b.frames("eye", 1, 2, 2, ".dib", 34, 16, a, 0, 0, "Vav's eyes: normal, raised brows");
    b.frame("talk03.bmp", 34, 6, a, 0, 18, "Vav's mouth open");
    b.frame("talk04.bmp", 34, 6, a, 0, 18, "Vav's mouth resting");
}

void addZud(ListBuilder& b) {
    const Art a = Art::Zud;
    // Zud's pieces are placed from one origin: the whole figure at 80, -5, the middle at 111, -5,
    // and the arms at 80, 14 and 133, 9.
    b.frames("fibosw", 1, 19, 2, ".dib", 88, 90, a, 80, -5, "Zud whole figure drawing, holding, waving his sword");
    b.frames("fibora", 1, 8, 2, ".dib", 31, 50, a, 80, 14, "Zud's right arm: raising and waving");
    b.frame("fibomid.dib", 22, 90, a, 111, -5, "Zud's head, body and legs");
    b.frames("fibola", 1, 6, 2, ".dib", 35, 56, a, 133, 9, "Zud's left arm: raising");
    b.frame("fiboaba.dib", 40, 67, a, 168, 18, "Zud's easel with a number sequence");
    // Heads are numbered from 0, giving fibohd00 to fibohd03.
    b.frames("fibohd", 0, 3, 2, ".dib", 18, 18, a, 115, -2, "Zud's head: resting, talking, smiling, winking");
}

// Raz and Vaz share the RazVaz family; Raz's parts sit from about 115 to 143 across, Vaz's from 0.
void addRazVaz(ListBuilder& b) {
    const Art a = Art::RazVaz;
    b.frame("pythhead.dib", 22, 19, a, 140, -3, "Raz's head with laurel");
    b.frames("pytha", 1, 21, 2, ".dib", 70, 46, a, 115, 16, "Raz's arms and toga: crossing, cycling, waving");
    // With one digit this gives pythleg3 and pythleg4; smoke1 to smoke12 below shows that the
    // padding only sets a minimum width.
    b.frames("pythleg", 3, 4, 1, ".dib", 45, 23, a, 119, 62, "Raz's legs: standing, tapping a foot");
    b.frame("pythmout.dib", 16, 5, a, 143, 13, "Raz's mouth open");
    b.frame("pythagm.dib", 16, 5, a, 143, 13, "Raz's mouth resting");
    b.frames("smoke", 1, 12, 1, ".dib", 60, 90, a, 120, -5, "Raz vanishing in a puff of smoke");
    // gibl01 to gibl16 sit at offset 0, 0, and Vaz's arm, lectern, legs and mouth are placed from
    // that same origin.
    b.frames("gibl", 1, 16, 2, ".dib", 41, 55, a, 0, 0, "Vaz's head, body, left arm; glasses off and on");
    b.frames("gibr", 1, 15, 2, ".dib", 30, 27, a, 41, 8, "Vaz's right arm: turning a page, raising");
    b.frame("giblect.dib", 34, 50, a, 48, 35, "Vaz's lectern with an open book");
    b.frame("giblegs.dib", 27, 30, a, 21, 55, "Vaz's legs");
    b.frames("gibm", 1, 2, 2, ".dib", 10, 5, a, 24, 17, "Vaz's mouth: open, resting");
}

void addZiv(ListBuilder& b) {
    const Art a = Art::Ziv;
    b.frames("pasa", 1, 23, 2, ".dib", 72, 44, a, 3, -4, "Ziv at the table: cup, drink, point, wave");
    b.frame("pasleg01.dib", 75, 89, a, 0, -4, "Ziv sitting, whole figure");
    // paslegu1 to paslegu6 share the whole-figure size and place of pasleg01.
    b.frames("paslegu", 1, 6, 1, ".dib", 75, 89, a, 0, -4, "Ziv raising a leg, whole figure");
    b.frame("paslegs.dib", 55, 45, a, 0, 40, "Ziv's legs on a stool");
    b.frame("pastable.dib", 46, 48, a, 55, 37, "Ziv's table");
    b.frames("pashead", 1, 7, 1, ".dib", 22, 22, a, 12, 0, "Ziv's head: rest, talk, look down, smiles");
}

// Desk pieces go to the program images, and x, y give each piece's design position.
void addDesk(ListBuilder& b) {
    using namespace layout;
    b.add(D::Program, "desk.bmp", kDeskWidth, kDeskHeight, false, Art::Desk, 0, 0, 0,
          "the desk: wooden top, plain tray strip for icons and clock");
    const char* utilityWhat[] = {"calculator", "units ruler and scales", "equation editor x=",
                                 "key steps list", "notepad and pencil", "index book"};
    // Six utility icons take variant u and are spaced 46 apart from x 16: u 0 at 16, u 5 at 246,
    // all at y 10.
    for (int u = 0; u < 6; ++u)
        b.add(D::Program, "utility" + std::to_string(u) + ".bmp", kUtilityIconSize, kUtilityIconSize, true,
              Art::UtilityIcon, u, 16 + 46 * u, 10, utilityWhat[u]);
    b.add(D::Program, "wipe.bmp", kUtilityIconSize, kUtilityIconSize, false, Art::DeskWipe, 0, -1, -1,
          "blank tray covering a removed icon");
    b.add(D::Program, "clock.bmp", 56, 26, true, Art::Clock, 0, 488, 16, "digital exam clock face");
    // DeskWipe variant 1 has the clock's size and place, while variant 0, wipe.bmp, has a utility
    // icon's size.
    b.add(D::Program, "removeClock.bmp", 56, 26, false, Art::DeskWipe, 1, 488, 16, "blank tray under the clock");
    // Digit d is stored as the variant, so digit0 to digit9 differ only in name and variant.
    for (int d = 0; d <= 9; ++d)
        b.add(D::Program, "digit" + std::to_string(d) + ".bmp", 9, 14, false, Art::ClockDigit, d, -1, -1,
              "clock digit");
}

// Each Button gives three files of the same size and place: variant 0 normal, 1 off and 2 pressed.
void addPanels(ListBuilder& b) {
    struct Button { const char* normal; const char* off; const char* in; int w, h, x, y; };
    const Button lp[] = {{"lpForward", "lpForwardOff", "moveInIcon", 20, 17, 238, 248},
                         {"lpBackward", "lpBackwardOff", "backwardIn", 20, 17, 238, 230},
                         {"lpKeySteps", "lpKeyStepsOff", "keyStepIn", 22, 24, 236, 266},
                         {"lpDoQuestion", "lpDoQuestionOff", "doQIn", 26, 27, 233, 292}};
    for (const Button& k : lp) {
        b.add(D::Program, std::string(k.normal) + ".bmp", k.w, k.h, true, Art::PanelButton, 0, k.x, k.y, "panel button");
        b.add(D::Program, std::string(k.off) + ".bmp", k.w, k.h, true, Art::PanelButton, 1, k.x, k.y, "panel button, off");
        b.add(D::Program, std::string(k.in) + ".bmp", k.w, k.h, true, Art::PanelButton, 2, k.x, k.y, "panel button, pressed");
    }
    // Question icons carry their look as the variant; qSubmit shares qForward's size and place
    // with look 3.
    struct Icon { const char* name; int w, h, x, y; int look; };
    // look: 0 active, 1 greyed, 2 pressed, 3 submit
    const Icon q[] = {{"qBack", 20, 17, 238, 251, 0}, {"qBackOff", 20, 17, 238, 251, 1}, {"qBackIn", 20, 17, 238, 251, 2},
                      {"qForward", 20, 17, 238, 269, 0}, {"qForwardOff", 20, 17, 238, 269, 1},
                      {"qForwardIn", 20, 17, 238, 269, 2}, {"qSubmit", 20, 17, 238, 269, 3},
                      {"qLearn", 27, 28, 232, 291, 0}, {"qLearnOff", 27, 28, 232, 291, 1}, {"qLearnIn", 27, 28, 232, 291, 2},
                      {"qNext", 27, 28, 232, 291, 0}, {"qNextOff", 27, 28, 232, 291, 1}, {"qNextIn", 27, 28, 232, 291, 2},
                      {"qMenu", 27, 28, 232, 291, 0}, {"qMenuOff", 27, 28, 232, 291, 1}, {"qMenuIn", 27, 28, 232, 291, 2}};
    for (const Icon& i : q)
        b.add(D::Program, std::string(i.name) + ".bmp", i.w, i.h, true, Art::QuestionIcon, i.look, i.x, i.y,
              "question window icon");
}

void addMenuPictures(ListBuilder& b) {
    // Index 0 is a blank that is never read, so the tick number t picks its caption and is also
    // its variant.
    const char* tickWhat[] = {"", "check box: empty", "check box: ticked", "check box: something below ticked",
                              "check box: ticked with items below"};
    for (int t = 1; t <= 4; ++t)
        b.add(D::Program, "tick" + std::to_string(t) + ".bmp", 13, 13, false, Art::MenuPicture, t, -1, -1, tickWhat[t]);
    // All menu pictures share Art::MenuPicture and are told apart by variant ranges: ticks 1 to 4,
    // go 10 to 12, view types 21 and 22, title icons 30 to 35.
    b.add(D::Program, "go.bmp", 44, 22, true, Art::MenuPicture, 10, -1, -1, "go button");
    b.add(D::Program, "goGrey.bmp", 44, 22, true, Art::MenuPicture, 11, -1, -1, "go button, pressed");
    b.add(D::Program, "goHover.bmp", 44, 22, true, Art::MenuPicture, 12, -1, -1, "go button, pointer over it");
    b.add(D::Program, "viewType1.bmp", 24, 24, true, Art::MenuPicture, 21, -1, -1, "score view: by score");
    b.add(D::Program, "viewType2.bmp", 24, 24, true, Art::MenuPicture, 22, -1, -1, "score view: by exam tier");
    for (int t = 0; t <= 5; ++t)
        b.add(D::Program, "titleGraphic" + std::to_string(t) + ".bmp", 16, 16, true, Art::MenuPicture, 30 + t, -1, -1,
              "title line icon");
    // Dialog backgrounds take variants 0 and 1, and their tutors QueryTutor variants 1 and 2,
    // after the page query tutor's variant 0.
    b.add(D::Program, "examBack.bmp", 320, 120, false, Art::DialogBackground, 0, 0, 0, "exam-over window background");
    b.add(D::Program, "examTutor.bmp", 96, 110, true, Art::QueryTutor, 1, 4, 5, "tutor with a finished paper");
    b.add(D::Program, "breakBack.bmp", 320, 120, false, Art::DialogBackground, 1, 0, 0, "take-a-break background");
    b.add(D::Program, "breakTutor.bmp", 96, 110, true, Art::QueryTutor, 2, 4, 5, "tutor with a cup of tea");
}

void addUnits(ListBuilder& b) {
    const char* tree[] = {"length", "area", "volume", "weight", "time", "speed", "currency",
                          "millimetres", "centimetres", "metres", "Kilometres",
                          "millimetres squared", "centimetres squared", "metres squared", "Kilometres squared",
                          "millimetres cubed", "centimetres cubed", "metres cubed", "Millilitres", "centiliters",
                          "milligrammes", "Grammes", "Kilogrammes", "tonne",
                          "seconds", "minutes", "hours", "days", "weeks", "months", "years",
                          "metres per second", "killometres per hour", "meters per second per second",
                          "pounds", "pence"};
    // The names go into the file names as written, spaces and spelling included, for example
    // units\metres squared.bmp.
    for (const char* t : tree)
        b.add(D::Program, std::string("units\\") + t + ".bmp", 16, 16, true, Art::UnitTreeIcon, 0, -1, -1,
              "units tree picture");
    const char* drag[] = {"mm", "cm", "m", "km", "mm2", "cm2", "m2", "km2", "mm4", "cm4", "m4", "ml", "cl", "l",
                          "mill", "gm", "kg", "ton", "sec", "min", "hour", "days", "week", "mont", "year",
                          "msec", "kms", "mss", "poun", "penc"};
    // Drag icons end in .ico and so are encoded as icons; the unit ones go to the media dragIcon
    // folder as <name>drag.ico, for example cmdrag.ico.
    for (const char* d : drag)
        b.add(D::Media, std::string("dragIcon\\") + d + "drag.ico", 32, 32, true, Art::DragIcon, 0, -1, -1,
              "drag icon: a unit label");
    // The number and picture-card drag icons go to the program images, with variants 1 and 2
    // against 0 for the unit labels.
    b.add(D::Program, "numberdrag.ico", 32, 32, true, Art::DragIcon, 1, -1, -1, "drag icon: a number");
    b.add(D::Program, "nextdrag.ico", 32, 32, true, Art::DragIcon, 2, -1, -1, "drag icon: a picture card");
}

void addContent(ListBuilder& b) {
    struct C { const char* name; int w, h; const char* what; };
    // Each entry gives the file name, pixel size and caption, which the rows take unchanged.
    const C content[] = {
        {"keystpiv.bmp", 20, 17, "key-step field marker"},
        {"equatico.bmp", 24, 24, "equation editor marker"},
        {"triangle.bmp", 120, 90, "labelled triangle ABC"},
        {"rightang.bmp", 110, 90, "right-angled triangle with sides a, b, c"},
        {"graph.bmp", 140, 120, "axes with the line y = 2x + 1"},
        {"numline.bmp", 220, 32, "number line from -5 to 5"},
        {"piechart.bmp", 100, 100, "pie chart in four colours"},
        {"barchart.bmp", 140, 100, "bar chart of five bars"},
        {"cuboid.bmp", 110, 80, "cuboid with edges 5, 3, 2"},
        {"circle.bmp", 90, 90, "circle with radius and centre"},
        {"fraction.bmp", 120, 30, "fraction bar showing 3/8"},
        {"tick.bmp", 40, 48, "big green tick"},
        {"cross.bmp", 40, 48, "big red cross"},
        {"hsbox.bmp", 20, 20, "hot spot: empty box"},
        {"hsboxsel.bmp", 20, 20, "hot spot: chosen box"},
        {"hsboxok.bmp", 20, 20, "hot spot: marked right"},
        {"hsboxbad.bmp", 20, 20, "hot spot: marked wrong"},
        {"spin1.bmp", 60, 60, "turning square, 0 degrees"},
        {"spin2.bmp", 60, 60, "turning square, 30 degrees"},
        {"spin3.bmp", 60, 60, "turning square, 60 degrees"},
        {"spin4.bmp", 60, 60, "turning square, 90 degrees"},
        {"naratio.bmp", 150, 44, "ratio bar: 2 parts for Amy, 3 for Ben"},
        {"nashare1.bmp", 150, 38, "sharing 40 pounds 2 : 3, step 1: five empty parts"},
        {"nashare2.bmp", 150, 38, "sharing 40 pounds 2 : 3, step 2: 8 pounds a part"},
        {"nashare3.bmp", 150, 38, "sharing 40 pounds 2 : 3, step 3: Amy's two parts"},
        {"nashare4.bmp", 150, 38, "sharing 40 pounds 2 : 3, step 4: Ben's three parts"},
        {"naround.bmp", 220, 42, "number line 40 to 50, 47 rounding up to 50"},
        {"naindex.bmp", 200, 42, "a cubed times a squared as five boxes of a"},
        {"nagrow1.bmp", 100, 44, "matchstick pattern: 1 square, 4 sticks"},
        {"nagrow2.bmp", 100, 44, "matchstick pattern: 2 squares, 7 sticks"},
        {"nagrow3.bmp", 100, 44, "matchstick pattern: 3 squares, 10 sticks"},
        {"nagrow4.bmp", 100, 44, "matchstick pattern: 4 squares, 13 sticks"},
        {"nasticks.bmp", 200, 40, "matchstick triangle patterns 1, 2 and 3 side by side"},
        {"naline.bmp", 130, 116, "grid with the line y = 2x + 1 and four plotted points"},
        {"nagrad.bmp", 130, 104, "gradient triangle on y = 2x + 1: across 2, up 4"},
        {"naga.bmp", 60, 60, "small graph of y = 2x + 2"},
        {"nagb.bmp", 60, 60, "small graph of y = -2x + 2"},
        {"nagc.bmp", 60, 60, "small graph of y = -2x - 2"},
        {"nalike.bmp", 224, 46, "term tiles 3a, 2b, 4a, b, then sorted by letter"},
        {"sdsq1.bmp", 116, 126, "3, 4, 5 triangle with the square on 3"},
        {"sdsq2.bmp", 116, 126, "3, 4, 5 triangle with the squares on 3 and 4"},
        {"sdsq3.bmp", 116, 126, "3, 4, 5 triangle with the squares on all three sides"},
        {"sdrect.bmp", 110, 62, "7 by 4 rectangle of centimetre squares"},
        {"sdfill1.bmp", 110, 62, "7 by 4 rectangle, one row shaded"},
        {"sdfill2.bmp", 110, 62, "7 by 4 rectangle, two rows shaded"},
        {"sdfill3.bmp", 110, 62, "7 by 4 rectangle, three rows shaded"},
        {"sdfill4.bmp", 110, 62, "7 by 4 rectangle, all four rows shaded"},
        {"sdtriar.bmp", 96, 76, "triangle of base 8, height 5 in its rectangle"},
        {"sdtrig.bmp", 126, 98, "right-angled triangle with the angle x"},
        {"sdtrigl.bmp", 126, 98, "right-angled triangle with hyp, opp and adj named"},
        {"sdtrig35.bmp", 110, 92, "right-angled triangle: 35 degrees, hypotenuse 10 cm, opposite x"},
        {"sdq37.bmp", 126, 100, "right-angled triangle with sides 9 cm, 12 cm and x"},
        {"sdladder.bmp", 112, 112, "ladder of 6.5 m against a wall, foot 2.5 m out"},
        {"sdq39.bmp", 124, 76, "rectangle 9 cm by 5 cm"},
        {"sdq40.bmp", 104, 90, "triangle with base 10 cm and height 6 cm"},
        {"sdq41.bmp", 110, 100, "right-angled triangle: 40 degrees, hypotenuse 12 cm, opposite x"},
        {"sdq42.bmp", 128, 100, "right-angled triangle: angle x, hypotenuse 9 cm, opposite 4 cm"},
        {"sdscale.bmp", 234, 52, "probability scale from impossible to certain"},
        {"sdbag.bmp", 80, 90, "bag of 3 red, 5 blue and 2 green counters"},
        {"sdbag2.bmp", 84, 96, "bag of 4 red, 6 blue and 10 yellow counters"},
        {"sdspin8.bmp", 90, 90, "spinner of 8 parts: 3 red, 4 blue, 1 green"},
        {"sdtally.bmp", 236, 78, "tally chart of favourite fruit with frequencies"},
        {"sdq45t.bmp", 182, 64, "tally chart of favourite colours"},
        {"sdtree.bmp", 148, 128, "tree diagram: red 3/5, blue 2/5, twice"},
        {"sdq47.bmp", 200, 124, "tree diagram: rain 0.3, dry a, on Monday and Tuesday"},
    };
    // All content rows go to the media mathdemo pictures folder as sprites with variant 0 and
    // position -1, -1, so within Art::Content the file stem is the field that picks the drawing.
    for (const C& c : content)
        b.add(D::Media, std::string("mathdemo\\pictures\\") + c.name, c.w, c.h, true, Art::Content, 0, -1, -1, c.what);
    // Pictures from each content set are appended after the fixed table, in set order, into the
    // same folder.
    for (const ContentPictureSet& set : contentPictureSets())
        for (const ContentPicture& c : set.pictures())
            b.add(D::Media, std::string("mathdemo\\pictures\\") + c.name, c.width, c.height, true, Art::Content, 0, -1,
                  -1, c.what);
}

std::vector<PictureEntry> buildList() {
    ListBuilder b;
    addBackgrounds(b);
    addCalculator(b);
    addVav(b);
    addZud(b);
    addRazVaz(b);
    addZiv(b);
    addDesk(b);
    addPanels(b);
    addMenuPictures(b);
    addUnits(b);
    addContent(b);
    // The add order fixes the row order, which is the order in which generate writes files and
    // contactSheet lays them out.
    return std::move(b.rows);
}

}  // namespace

const std::vector<PictureEntry>& pictureList() {
    // Built on the first call and kept for the program's life; C++ initialises a function-local
    // static once, even when first calls run concurrently.
    static const std::vector<PictureEntry> list = buildList();
    return list;
}

}  // namespace demo_media
