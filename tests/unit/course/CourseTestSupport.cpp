#include "CourseTestSupport.h"

std::string numberedTexts()
{
    std::string file;
    for (int i = 1; i <= 300; ++i)
        file += "T" + std::to_string(i) + "\r\n";
    return file;
}

void CourseTest::SetUp()
{
    env.useProgramTexts(numberedTexts());
    course.install(env);
    db = std::make_unique<CourseDataBase>(env.services, dialogs, session());
    db->newUserProfile();
    db->createCStructure();
}

std::vector<int> CourseTest::walkAll(int wantedType)
{
    std::vector<int> found;
    int node = db->getDatabaseInformation(1, wantedType);
    // A walk can never yield more items than the course holds.
    for (int guard = 0; node != 0 && guard < 100; ++guard) {
        found.push_back(node);
        node = db->getDatabaseInformation(node, wantedType);
    }
    return found;
}
