#pragma once
#include "QuestionFixture.h"
#include "questions/QuestionWindowDialogs.h"
#include <memory>
#include <vector>

// A question page whose dialogs are the program's real windows, shown through the scripted modal
// host, with the dialog pictures on the media volume.
struct QuestionDialogsFixture : QuestionFixture {
    std::vector<std::pair<double, double>> gradeAsked;   // (mark, maximum) of every pass question
    bool passes = true;
    int breaks = 0;
    std::unique_ptr<QuestionWindowDialogs> windowDialogs;

    QuestionDialogsFixture()
    {
        env.addMediaFile("mathint\\geneback.BMP", solidBmp(261, 321, 0xE0E8F0));
        env.addMediaFile("mathint\\query.BMP", solidBmp(96, 120, 0x2050A0, true));
        QuestionWindowDialogs::Links links;
        links.passes = [this](double mark, double maximum) {
            gradeAsked.emplace_back(mark, maximum);
            return passes;
        };
        links.takeABreak = [this] { ++breaks; };
        windowDialogs = std::make_unique<QuestionWindowDialogs>(env.services, links);
        QuestionPorts p = ports();
        p.dialogs = windowDialogs.get();
        engine = std::make_unique<QuestionEngine>(env.services, p);
    }
};
