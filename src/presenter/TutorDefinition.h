#pragma once
#include <QPoint>
#include <string>
#include <utility>
#include <vector>

// Everything that makes one tutor (or the pair of subject area 3) move, as data. TutorAnimator is
// the one routine that reads it; adding a tutor or an animation never touches code.
//
// Layers are the rows of the tutor, numbered in drawing order. Each holds a frame name (without
// its extension) or nothing. Actors are the figures that come and go on their own: 0 means "the
// tutor", 1 and 2 are also the speaker numbers (in subject area 3, 1 is Vaz and 2 is Raz).

// One layer's pictures over the frames of an animation: frame k shows pictures[k mod n]; an
// empty name clears the layer. A single picture sets the layer on every frame.
struct LayerTrack {
    int layer = 0;
    std::vector<std::string> pictures;
};

// A picture that replaces a track's picture on the last frame, unless the animation waiting next
// in the queue is this one again (so that a repeated move flows on without its closing pose).
struct ClosingPicture {
    int layer = -1;
    std::string picture;
};

struct TutorAnimationDef {
    std::string name;   // lower case, as the scripts spell it
    int number = 0;
    int speed = 100;    // milliseconds per frame
    int frames = 1;
    std::vector<LayerTrack> tracks;
    std::vector<int> moves;   // tutorX steps, frame k moves moves[k mod n] pixels right
    ClosingPicture closing;
    int appears = 0;          // actor who appears (and is shown from then on)
    int speaker = 0;          // speaker of the speech that follows, 0: unchanged
    int vanishes = 0;         // actor who is gone when the animation ends
};

// A layer's offset from the tutor's position, with one alternative: while another layer shows a
// picture, or while this layer's picture begins with a prefix.
struct TutorLayerRow {
    std::string role;
    QPoint offset;
    QPoint altOffset;
    int altWhileLayerInUse = -1;
    std::string altWhilePrefix;
    bool mouth = false;   // the row where the talking mouth is drawn
};

// Fills layers before or after every frame. The rule applies when its actor has appeared (actor 0:
// always) and its test holds for the listed layers.
struct TutorLayerRule {
    enum class Test { Always, AnyEmpty, NoneEmpty };
    Test test = Test::Always;
    std::vector<int> layers;
    int actor = 0;
    std::vector<std::pair<int, std::string>> set;
};

// The mouth pair of a speaker: `open` while the mouth counter is even, `rest` while it is odd.
// Names include their extension. It moves by `shift` while `shiftLayer` shows one of the pictures.
struct TutorMouth {
    int speaker = 1;
    std::string open;
    std::string rest;
    QPoint offset;
    int shiftLayer = -1;
    std::vector<std::string> shiftPictures;
    QPoint shift;
};

struct TutorSpeakerArea {
    int speaker = 1;
    QPoint offset;
};

struct TutorAlias {
    std::string tutorName;   // lower case, as scripts may write it: "vav"
    std::string code;        // the table names' prefix it stands for: "bab"
};

struct TutorDefinition {
    std::string name;
    std::string frameExtension = ".dib";
    std::vector<TutorLayerRow> rows;
    std::vector<TutorLayerRule> beforeFrame;
    std::vector<TutorLayerRule> afterFrame;
    // The pose the tutor takes when a learning point starts, and who is there from the start.
    std::vector<std::pair<int, std::string>> restPose;
    std::vector<int> presentAtStart;
    // Layers of each actor (index = actor), cleared when he vanishes.
    std::vector<std::vector<int>> actorLayers;
    std::vector<TutorMouth> mouths;
    std::vector<TutorSpeakerArea> speakers;
    std::vector<TutorAlias> aliases;
    std::vector<TutorAnimationDef> animations;

    // The animation with this name (any letter case), or with the tutor's own name in front instead
    // of the table's prefix ("VavWalking" for "babwalking"); nullptr when there is none.
    const TutorAnimationDef* find(const std::string& name) const;
    const TutorAnimationDef* byNumber(int number) const;
    // Every frame file the tutor may show (layer pictures with the frame extension, the mouths'
    // pictures), each once, in the order first met: what a volume must hold for this tutor.
    std::vector<std::string> frameFiles() const;
};
