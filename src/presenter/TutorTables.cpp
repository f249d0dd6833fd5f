/*
 * Builds the four tutor definitions as data. Each make function lists layer rows with offsets,
 * rules that fill layers before or after a frame, mouths, speaker click points, name aliases and
 * named animations. In each animation, every track gives one picture name per frame for one layer.
 * Small helpers expand numbered picture runs, concatenate and repeat lists, and fill the
 * definition structs. Layers are named by a local enum whose order must match t.rows.
 * tutorOfSubjectArea builds all four on its first call and hands out references to them.
 */
#include "presenter/TutorTables.h"
#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// "babrit", 5, 9, 2 gives babrit05 ... babrit09; a first number above the last counts down.
std::vector<std::string> run(const char* prefix, int first, int last, int digits)
{
    std::vector<std::string> names;
    // The direction comes from the ends, so equal ends give one name. The loop stops only when n
    // reaches last, and %0*d pads n with zeros to at least `digits` places: run("pytha", 12, 1, 2)
    // gives pytha12, pytha11 and so on down to pytha01.
    const int step = first <= last ? 1 : -1;
    for (int n = first;; n += step) {
        // Twelve bytes fit any int with its sign and the terminator; snprintf cuts a longer padded
        // result short instead of writing past the buffer.
        char number[12];
        std::snprintf(number, sizeof number, "%0*d", digits, n);
        names.push_back(std::string(prefix) + number);
        if (n == last)
            break;
    }
    return names;
}

// Concatenates the lists in the given order: join({run("point", 4, 1, 2), {""}}) gives point04,
// point03, point02, point01 and an empty name.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> names;
    for (const auto& part : parts)
        names.insert(names.end(), part.begin(), part.end());
    return names;
}

// Holds one picture over several frames, as babpointdown does with four babhalf.
std::vector<std::string> repeat(const std::string& name, int times)
{
    return std::vector<std::string>(static_cast<size_t>(times), name);
}

TutorLayerRow row(const char* role, QPoint offset)
{
    // Only role and offset are set; every other field keeps its default from TutorLayerRow.
    TutorLayerRow r;
    r.role = role;
    r.offset = offset;
    return r;
}

// A row that moves to `alt` while another layer shows a picture (whileLayer) or while its own
// picture begins with `prefix`.
TutorLayerRow rowWithAlternative(const char* role, QPoint offset, QPoint alt, int whileLayer, const char* prefix = "")
{
    // The row keeps its normal offset and also records where to move and the two conditions, layer
    // index or picture prefix, that trigger the move.
    TutorLayerRow r = row(role, offset);
    r.altOffset = alt;
    r.altWhileLayerInUse = whileLayer;
    r.altWhilePrefix = prefix;
    return r;
}

TutorLayerRow mouthRow()
{
    // The mouth row has offset (0, 0) here; each TutorMouth below carries its own offset.
    TutorLayerRow r = row("mouth", {});
    r.mouth = true;
    return r;
}

TutorMouth mouth(int speaker, const char* open, const char* rest, QPoint offset)
{
    TutorMouth m;
    m.speaker = speaker;
    m.open = open;
    m.rest = rest;
    m.offset = offset;
    return m;
}

TutorAnimationDef animation(const char* name, int number, int speed, int frames, std::vector<LayerTrack> tracks)
{
    TutorAnimationDef a;
    a.name = name;
    a.number = number;
    a.speed = speed;
    a.frames = frames;
    a.tracks = std::move(tracks);
    return a;
}

// An animation whose frames are its longest track's pictures, at the usual speed.
TutorAnimationDef animation(const char* name, int number, std::vector<LayerTrack> tracks)
{
    // Starts at 1, so an animation whose tracks are all empty still has one frame. For
    // babpointdown, the body track (four babhalf and babrit01) and the arm track (point04 to
    // point01 and an empty name) both have five names, which gives 5 frames at speed 100.
    size_t frames = 1;
    for (const LayerTrack& t : tracks)
        frames = std::max(frames, t.pictures.size());
    return animation(name, number, 100, static_cast<int>(frames), std::move(tracks));
}

TutorAnimationDef byActor(TutorAnimationDef a, int actor)
{
    // One actor number serves both fields, so the actor an animation shows is also the one who
    // speaks after it.
    a.appears = actor;
    a.speaker = actor;
    return a;
}

using Test = TutorLayerRule::Test;

// --- Vav, subject area 1 ---------------------------------------------------------------------

TutorDefinition makeVav()
{
    // Body, Mouth, Arm, Eyes are rows 0 to 3 in t.rows below. Tracks name layers by these values,
    // so reordering either list without the other moves pictures to the wrong row.
    enum { Body, Mouth, Arm, Eyes };
    TutorDefinition t;
    t.name = "Vav";
    t.rows = {row("body", {0, 0}), mouthRow(), row("pointing arm", {33, -15}), row("eyes", {0, 0})};
    t.restPose = {{Body, "babrit01"}};
    t.mouths = {mouth(1, "talk03.bmp", "talk04.bmp", {0, 18})};
    t.speakers = {{1, {0, 0}}};
    t.aliases = {{"vav", "bab"}};
    // run("babwalk", 1, 5, 1) gives babwalk1 to babwalk5, five frames, matching the five entries
    // in moves.
    TutorAnimationDef walking = animation("babwalking", 2, {{Body, run("babwalk", 1, 5, 1)}});
    walking.moves = {0, 2, 1, 2, 2};
    // Unlike the other animations, the frame count (10) and speed (200) are set explicitly, and
    // the count is larger than the two-picture body track; closing names a final body picture,
    // babrit14.
    TutorAnimationDef calculate = animation("babcalculate", 6, 200, 10, {{Body, {"babrit10", "babrit11"}}});
    calculate.closing = {Body, "babrit14"};
    // babpointdown ends its arm track with an empty name as the body returns to babrit01.
    // babpointwave and babtapstick also give counts that differ from their track lengths.
    t.animations = {
        animation("babstand", 1, 1, 1, {{Body, {"babrit01"}}}),
        walking,
        animation("babstickdown", 4, {{Body, {"babrit02", "babrit03", "babrit02", "babrit01", "babrit04"}}}),
        animation("babgetcalculator", 5, {{Body, run("babrit", 5, 9, 2)}}),
        calculate,
        animation("babputcalculator", 7, {{Body, {"babrit12", "babrit08", "babrit07", "babrit06", "babrit05", "babrit04"}}}),
        animation("babstickup", 8, {{Body, {"babrit13"}}}),
        animation("babpointup", 9, {{Body, {"babhalf"}}, {Arm, run("point", 1, 5, 2)}}),
        animation("babpointdown", 10, {{Body, join({repeat("babhalf", 4), {"babrit01"}})}, {Arm, join({run("point", 4, 1, 2), {""}})}}),
        animation("babpointwave", 11, 100, 6, {{Body, {"babhalf"}}, {Arm, {"point06", "point05"}}}),
        animation("babtapstick", 12, 40, 10, {{Body, {"babrit01", "babrit02", "babrit03", "babrit02", "babrit01"}}}),
        animation("babraisebrow", 14, {{Eyes, {"eye01", "eye02", "eye01"}}}),
    };
    return t;
}

// --- Zud, subject area 2 ---------------------------------------------------------------------

TutorDefinition makeZud()
{
    // The head row carries the smile and the wink; it is cleared before every frame, so Zud's own
    // face comes back with his next move.
    enum { Arm, Middle, LeftArm, Head, Mouth, Base };
    TutorDefinition t;
    t.name = "Zud";
    // The arm or sword row moves from (80, -5) to (80, 14) while the left arm layer shows a
    // picture.
    t.rows = {rowWithAlternative("arm or sword", {80, -5}, {80, 14}, LeftArm), row("middle", {111, -5}),
              row("left arm", {133, 9}), row("head", {115, -2}), mouthRow(), row("base", {168, 18})};
    // The Always rule resets the base and empties the head before each frame. The other two rules
    // test the same layers, LeftArm and Middle, with AnyEmpty and NoneEmpty: the first puts the
    // first sword picture on Arm, the second restores the right arm, middle and left arm.
    t.beforeFrame = {
        {Test::Always, {}, 0, {{Base, "fiboaba"}, {Head, ""}}},
        {Test::AnyEmpty, {LeftArm, Middle}, 0, {{Arm, "fibosw01"}}},
        {Test::NoneEmpty, {LeftArm, Middle}, 0, {{Arm, "fibora01"}, {Middle, "fibomid"}, {LeftArm, "fibola01"}}},
    };
    t.mouths = {mouth(1, "fibohd01.dib", "fibohd00.dib", {115, -2})};
    t.speakers = {{1, {80, -5}}};
    t.aliases = {{"zud", "fib"}};
    // Sword animations empty Middle and LeftArm for their whole run. rightArm and leftArm keep the
    // middle and the other arm at their rest pictures, so those rows stay filled while one arm
    // moves.
    auto sword = [&](const char* name, int number, std::vector<std::string> pictures) {
        return animation(name, number, {{Middle, {""}}, {LeftArm, {""}}, {Arm, std::move(pictures)}});
    };
    auto rightArm = [&](const char* name, int number, std::vector<std::string> pictures) {
        return animation(name, number, {{Middle, {"fibomid"}}, {LeftArm, {"fibola01"}}, {Arm, std::move(pictures)}});
    };
    auto leftArm = [&](const char* name, int number, std::vector<std::string> pictures) {
        return animation(name, number, {{Middle, {"fibomid"}}, {Arm, {"fibora01"}}, {LeftArm, std::move(pictures)}});
    };
    t.animations = {
        sword("fibswordout", 1, run("fibosw", 1, 17, 2)),
        sword("fibswordin", 2, run("fibosw", 17, 1, 2)),
        sword("fibwavesword", 3, {"fibosw18", "fibosw19", "fibosw18"}),
        rightArm("fibraiserarm", 4, run("fibora", 1, 5, 2)),
        rightArm("fibwaverarm", 5, {"fibora06", "fibora07", "fibora08", "fibora07", "fibora06"}),
        leftArm("fibraiselarm", 6, run("fibola", 1, 6, 2)),
        animation("fibsmile", 7, {{Head, {"fibohd02", "fibohd02", "fibohd02", ""}}}),
        animation("fibwink", 8, {{Head, {"fibohd03"}}}),
        rightArm("fiblowerrarm", 9, run("fibora", 5, 1, 2)),
        leftArm("fiblowerlarm", 10, run("fibola", 6, 1, 2)),
    };
    return t;
}

// --- Raz and Vaz, subject area 3 -------------------------------------------------------------

TutorDefinition makeRazVaz()
{
    enum { RazHead, RazArms, RazLegs, VazLeftArm, VazRightArm, Lectern, VazLegs, Mouth };
    // Actor numbers index actorLayers, pick the speaker for mouths and click points, and fill the
    // actor field of the layer rules.
    enum { Vaz = 1, Raz = 2 };
    TutorDefinition t;
    t.name = "Raz and Vaz";
    // Raz's head row moves with no layer (-1), only by picture prefix: while it shows smoke1 to
    // smoke12 it sits at (120, -5) instead of (140, -3).
    t.rows = {rowWithAlternative("Raz's head or smoke", {140, -3}, {120, -5}, -1, "smoke"),
              row("Raz's arms", {115, 16}),
              row("Raz's legs", {119, 62}),
              row("Vaz's left arm", {0, 0}),
              row("Vaz's right arm", {41, 8}),
              row("Vaz's lectern", {48, 35}),
              row("Vaz's legs", {21, 55}),
              mouthRow()};
    // Each rule carries its actor, Raz or Vaz, as its third field, and refills that actor's rows
    // when his key layer is empty.
    t.beforeFrame = {
        {Test::AnyEmpty, {RazHead}, Raz, {{RazHead, "pythhead"}, {RazArms, "pytha01"}, {RazLegs, "pythleg3"}}},
        {Test::AnyEmpty, {VazRightArm}, Vaz, {{VazRightArm, "gibr01"}, {Lectern, "giblect"}, {VazLegs, "giblegs"}}},
    };
    t.afterFrame = {{Test::AnyEmpty, {VazLeftArm}, Vaz, {{VazLeftArm, "gibl01"}}}};
    // Vaz keeps the lectern from the start; Raz arrives with his first move.
    t.presentAtStart = {Vaz};
    // Index 0 is empty, so actorLayers can be read directly by actor number: entry 1 holds Vaz's
    // four layers, entry 2 Raz's three.
    t.actorLayers = {{}, {VazLeftArm, VazRightArm, Lectern, VazLegs}, {RazHead, RazArms, RazLegs}};
    t.mouths = {mouth(Raz, "pythmout.dib", "pythagm.dib", {143, 13}), mouth(Vaz, "gibm01.dib", "gibm02.dib", {24, 17})};
    t.speakers = {{Vaz, {0, 0}}, {Raz, {140, -3}}};
    t.aliases = {{"raz", "pyt"}, {"raz", "phy"}, {"vaz", "gib"}};
    auto raz = [&](const char* name, int number, int layer, std::vector<std::string> pictures) {
        return byActor(animation(name, number, {{layer, std::move(pictures)}}), Raz);
    };
    auto vaz = [&](const char* name, int number, int layer, std::vector<std::string> pictures) {
        return byActor(animation(name, number, {{layer, std::move(pictures)}}), Vaz);
    };
    // The speed is raised from the usual 100 to 200 after the helper has built the animation.
    TutorAnimationDef tapFoot = raz("pyttapfoot", 7, RazLegs, {"pythleg4", "pythleg3"});
    tapFoot.speed = 200;
    // The cloud covers Raz's whole figure (its first frames still show him), so his arms and legs
    // go at once; when it has blown away he has gone, and Vaz speaks.
    TutorAnimationDef smoke =
        animation("phyisapuffofsmoke", 18, 50, 12, {{RazHead, run("smoke", 1, 12, 1)}, {RazArms, {""}}, {RazLegs, {""}}});
    // Although the animation is on Raz's layers, its speaker is Vaz, and Raz is the actor who
    // vanishes.
    smoke.speaker = Vaz;
    smoke.vanishes = Raz;
    t.animations = {
        byActor(animation("pytstand", 1, 1, 1, {{RazArms, {"pytha01"}}}), Raz),
        raz("pytcrossarms", 2, RazArms, run("pytha", 1, 12, 2)),
        raz("pytuncrossarms", 3, RazArms, run("pytha", 12, 1, 2)),
        raz("pytwavearms", 4, RazArms, {"pytha21", "pytha20", "pytha19", "pytha18", "pytha19", "pytha18", "pytha19", "pytha20", "pytha21"}),
        raz("pytcyclearmsf", 5, RazArms, run("pytha", 13, 21, 2)),
        raz("pytcyclearmsb", 6, RazArms, run("pytha", 21, 13, 2)),
        tapFoot,
        vaz("gibraiseleftarm", 8, VazLeftArm, run("gibl", 1, 8, 2)),
        vaz("giblowerleftarm", 9, VazLeftArm, run("gibl", 8, 1, 2)),
        vaz("gibglassesoff", 10, VazLeftArm, run("gibl", 9, 16, 2)),
        vaz("gibglasseson", 11, VazLeftArm, run("gibl", 16, 9, 2)),
        vaz("giblowleftwave", 12, VazLeftArm, {"gibl07", "gibl06", "gibl05", "gibl06", "gibl07", "gibl08"}),
        vaz("giblowhighwave", 13, VazLeftArm, {"gibl09", "gibl10", "gibl11", "gibl10", "gibl09", "gibl08"}),
        vaz("gibturnpage", 14, VazRightArm, join({run("gibr", 1, 8, 2), {"gibr01"}})),
        vaz("gibrightarmup", 15, VazRightArm, join({{"gibr01"}, run("gibr", 9, 15, 2)})),
        vaz("gibrightarmdown", 16, VazRightArm, join({run("gibr", 15, 9, 2), {"gibr01"}})),
        byActor(animation("gibstand", 17, 1, 1, {{VazLeftArm, {"gibl01"}}}), Vaz),
        smoke,
    };
    return t;
}

// --- Ziv, subject area 4 and above -----------------------------------------------------------

TutorDefinition makeZiv()
{
    enum { Body, Legs, Table, Head, Mouth };
    TutorDefinition t;
    t.name = "Ziv";
    // The body row moves from (0, -4) to (3, -4) while the table layer shows a picture.
    t.rows = {rowWithAlternative("body", {0, -4}, {3, -4}, Table), row("legs", {0, 40}), row("table", {55, 37}),
              row("head", {12, 0}), mouthRow()};
    // Both rules test Table and Legs: AnyEmpty sets the body to pasleg01, NoneEmpty restores the
    // body, legs and table of the seated pose.
    t.beforeFrame = {
        {Test::AnyEmpty, {Table, Legs}, 0, {{Body, "pasleg01"}}},
        {Test::NoneEmpty, {Table, Legs}, 0, {{Body, "pasa01"}, {Legs, "paslegs"}, {Table, "pastable"}}},
    };
    TutorMouth talk = mouth(1, "pashead2.dib", "pashead1.dib", {12, 0});
    // The mouth also names the body layer, the four body pictures pasa05 to pasa08 and a shift of
    // (2, 0).
    talk.shiftLayer = Body;
    talk.shiftPictures = run("pasa", 5, 8, 2);
    talk.shift = {2, 0};
    t.mouths = {talk};
    t.speakers = {{1, {0, -4}}};
    t.aliases = {{"ziv", "pas"}};
    // atTable keeps legs and table drawn under the body; standing empties both, matching the two
    // rules above.
    auto atTable = [&](const char* name, int number, std::vector<std::string> body) {
        return animation(name, number, {{Legs, {"paslegs"}}, {Table, {"pastable"}}, {Body, std::move(body)}});
    };
    auto standing = [&](const char* name, int number, std::vector<std::string> body) {
        return animation(name, number, {{Legs, {""}}, {Table, {""}}, {Body, std::move(body)}});
    };
    auto head = [&](const char* name, int number, std::vector<std::string> pictures) {
        return animation(name, number, {{Head, std::move(pictures)}});
    };
    t.animations = {
        atTable("pasgetcup", 1, run("pasa", 1, 6, 2)),
        atTable("pasleavecup", 2, run("pasa", 6, 1, 2)),
        atTable("pasraisecup", 3, run("pasa", 7, 12, 2)),
        atTable("paslowercup", 4, run("pasa", 12, 7, 2)),
        atTable("pascheers", 5, {"pasa11", "pasa12"}),
        atTable("pasdrink", 6, run("pasa", 13, 18, 2)),
        atTable("passtopdrink", 7, run("pasa", 18, 13, 2)),
        standing("pasraiseleg", 8, run("paslegu", 1, 6, 1)),
        standing("paslowerleg", 9, run("paslegu", 6, 1, 1)),
        atTable("paspoint", 10, {"pasa19", "pasa20", "pasa21", "pasa20", "pasa19"}),
        atTable("paswave", 11, {"pasa23", "pasa22", "pasa23", "pasa01"}),
        head("paslookdown", 12, {"pashead3", "pashead4", "pashead3", "pashead1"}),
        head("passmile", 13, {"pashead6", "pashead5", "pashead6", "pashead1"}),
        head("pashalfsmile", 14, {"pashead7", "pashead1"}),
    };
    return t;
}

} // namespace

const TutorDefinition& tutorOfSubjectArea(int subjectArea)
{
    // The array is a function-local static, built on the first call and kept for the rest of the
    // run, so the returned references stay valid.
    static const TutorDefinition tutors[] = {makeVav(), makeZud(), makeRazVaz(), makeZiv()};
    // Out-of-range areas are clamped: 0 or less gives index 0 (Vav), and 7 clamps to 4, giving
    // index 3 (Ziv).
    return tutors[std::clamp(subjectArea, 1, 4) - 1];
}
