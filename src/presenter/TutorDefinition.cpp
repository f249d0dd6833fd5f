#include "presenter/TutorDefinition.h"
#include "course/Cp1252Case.h"

const TutorAnimationDef* TutorDefinition::find(const std::string& name) const
{
    const std::string wanted = cp1252Lower(name);
    for (const TutorAnimationDef& a : animations)
        if (a.name == wanted)
            return &a;
    for (const TutorAlias& alias : aliases) {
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
