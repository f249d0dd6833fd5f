/*
 * Walks the key-step records once, numbering groups as it goes, to find the expected step's title
 * and group and the group of the record whose title equals the pupil's entry. It then grades the
 * entry Right, SameGroup or OtherGroup.
 */
#include "questions/KeyStepCheck.h"
#include "course/KeyStepFile.h"

KeyStepCheck KeyStepCheck::judge(const std::vector<std::string>& records, int expectedNumber,
                                 std::string_view enteredTitle)
{
    KeyStepCheck check;
    int group = 0;
    int expectedGroup = 0;
    int enteredNumber = 0;
    int enteredGroup = 0;
    bool expectedFound = false;
    for (const std::string& record : records) {
        // A record that does not continue the one before starts a new group, so the first record
        // is group 1.
        if (record.size() < 2 || record[1] != '>')
            ++group;
        const std::string title = KeyStepFile::recordTitle(record).substr(0, kLongestTitle);
        if (!expectedFound && KeyStepFile::recordNumber(record) == expectedNumber) {
            check.expectedTitle = title;
            expectedGroup = group;
            expectedFound = !title.empty();
        }
        // When several records match the entry, the last one decides the number and group.
        if (!enteredTitle.empty() && title == enteredTitle) {
            enteredNumber = KeyStepFile::recordNumber(record);
            enteredGroup = group;
        }
    }
    if (enteredNumber == expectedNumber && !enteredTitle.empty())
        check.result = Right;
    else
        check.result = enteredGroup == expectedGroup ? SameGroup : OtherGroup;
    return check;
}
