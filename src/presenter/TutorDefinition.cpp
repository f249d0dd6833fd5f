/*
 * Lookups and the frame-file list over one tutor's data. find lowers the name with cp1252Lower and
 * matches it exactly; failing that, each alias whose tutor name begins the name has that prefix
 * swapped for its table code. Example: "VavWalking" → "vavwalking" → "bab" + "walking" =
 * "babwalking". byNumber returns the first animation with that number.
 */
#include "presenter/TutorDefinition.h"
#include "course/Cp1252Case.h"
#include <algorithm>

const TutorAnimationDef* TutorDefinition::find(const std::string& name) const
{
    const std::string wanted = cp1252Lower(name);
    for (const TutorAnimationDef& a : animations)
        if (a.name == wanted)
            return &a;
    for (const TutorAlias& alias : aliases) {
        // A name that is only the tutor's name, or no longer than it, is skipped.
        if (wanted.size() <= alias.tutorName.size() || wanted.compare(0, alias.tutorName.size(), alias.tutorName) != 0)
            continue;
        const std::string tableName = alias.code + wanted.substr(alias.tutorName.size());
        for (const TutorAnimationDef& a : animations)
            if (a.name == tableName)
                return &a;
    }
    return nullptr;
}

const TutorAnimationDef* TutorDefinition::byNumber(int number) const
{
    for (const TutorAnimationDef& a : animations)
        if (a.number == number)
            return &a;
    return nullptr;
}

std::vector<std::string> TutorDefinition::frameFiles() const
{
    std::vector<std::string> files;
    const auto add = [&files](const std::string& file) {
        // The linear search keeps each file once in first-met order.
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    };
    // A layer's empty name or "0" shows no frame.
    const auto addLayer = [&](const std::string& picture) {
        if (!picture.empty() && picture != "0")
            add(picture + frameExtension);
    };
    for (const auto& [layer, picture] : restPose)
        addLayer(picture);
    // Rule pictures come after the resting pose and before the tracks, which sets the order of the
    // list.
    for (const auto* rules : {&beforeFrame, &afterFrame})
        for (const TutorLayerRule& rule : *rules)
            for (const auto& [layer, picture] : rule.set)
                addLayer(picture);
    for (const TutorAnimationDef& animation : animations) {
        for (const LayerTrack& track : animation.tracks)
            for (const std::string& picture : track.pictures)
                addLayer(picture);
        addLayer(animation.closing.picture);
    }
    for (const TutorMouth& mouth : mouths) {
        // Mouth names already carry their extension and are added as they stand, without the empty
        // or "0" check.
        add(mouth.open);
        add(mouth.rest);
    }
    return files;
}
