/*
 * Shared fixture for the learning-point engine tests. It provides a scratch media volume holding
 * the pictures and sounds the scripts name, and a manual scheduler that drives both the engine's
 * processor timer and the timed audio. It also supplies recording doubles for the run control, the
 * course links and the key-step menu. Tests call start to hand a script to the engine, then read
 * back the drawn records and the messages the prompter showed.
 */
#pragma once
#include "LpTestMedia.h"
#include "core/SessionState.h"
#include "platform/audio/TimedAudioOutput.h"
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepMenuPort.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/RunControl.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Records what the learning point asked of the run control.
struct RecordingRunControl : RunControl {
    std::vector<std::string> calls;
    void executeProgram(const std::string& from) override { calls.push_back("executeProgram " + from); }
    // The same flag answers both requestLP and requestQ.
    bool opens = true;   // what requestLP and requestQ answer
    bool requestLP() override
    {
        calls.push_back("requestLP");
        return opens;
    }
    bool requestQ() override
    {
        calls.push_back("requestQ");
        return opens;
    }
    void takeABreak() override { calls.push_back("takeABreak"); }
    void showHelp(const std::string& subject, const std::string& key) override
    {
        calls.push_back("showHelp " + subject + " " + key);
    }
};

// A course of a few named learning points and key steps.
struct SmallCourse : CourseLinks {
    std::map<std::string, int> tierMasks;   // reference -> tier mask
    std::map<int, std::string> titles;
    int subject = 1;
    std::vector<std::string> lookedUp;
    // Every reference is logged before the lookup, so tests can see lookups of unknown references
    // too. The mask is written only when the reference is found and a pointer is given.
    bool setIndexAccessUsingText(const std::string& reference, int* tierMask) override
    {
        lookedUp.push_back(reference);
        const auto found = tierMasks.find(reference);
        if (found == tierMasks.end())
            return false;
        if (tierMask)
            *tierMask = found->second;
        return true;
    }
    int subjectArea() override { return subject; }
    // An unknown number gives an empty title.
    std::string keyStepTitle(int n) override { return titles.count(n) ? titles[n] : std::string(); }
};

struct RecordingKeyStepMenu : KeyStepMenuPort {
    std::vector<std::pair<std::string, int>> entries;
    int current = 0;
    int shown = 0;
    void resetKeyStep() override { entries.clear(); }
    // Entries are kept in the order the engine adds them, with their kind.
    void addKeyStep(const std::string& text, int kind) override { entries.emplace_back(text, kind); }
    void setCurrentLearningPoint(int keyPoint) override { current = keyPoint; }
    void showForm() override { ++shown; }
};

// One learning point on a scratch media volume, with the manual clock and silent timed speech.
struct LpEngineFixture : ::testing::Test {
    TestEnvironment env;
    // Because the audio runs on the scheduler, sound lengths pass only as the tests advance the
    // clock.
    TimedAudioOutput audio{env.scheduler};
    RecordingRunControl run;
    SmallCourse course;
    RecordingKeyStepMenu menu;
    std::unique_ptr<LearningPointEngine> engine;

    LpEngineFixture()
    {
        env.makeVolume();
        // Five 8-bit 261 by 321 images under mathint.
        for (const char* name : {"babbackl.bmp", "fibolp.bmp", "gibblp.bmp", "paslp.bmp", "plnbgdlp.bmp"})
            env.addMediaFile(std::string("mathint\\") + name, lptest::bitmap8(261, 321, 0));
        // one.wav and two.wav last 1000 and 2000 ticks, which the wait and prompt tests count on.
        env.addMediaFile("mathdemo\\wav\\one.wav", lptest::wav(1000));
        env.addMediaFile("mathdemo\\wav\\two.wav", lptest::wav(2000));
        env.addMediaFile("mathdemo\\pictures\\red.bmp", lptest::bitmap8(20, 10, 2));
        env.addMediaFile("mathdemo\\pictures\\green.bmp", lptest::bitmap8(12, 12, 3));
        env.services.audio = &audio;
        // Moves the break far ahead so no takeABreak call appears unless a test sets an earlier
        // time.
        session().breakDueAt = 100000000;
        makeEngine(true);
    }

    // Tests call this again after changing session state or to build the engine outside the course
    // window.
    void makeEngine(bool courseWindow)
    {
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.keyStepMenu = &menu;
        engine = std::make_unique<LearningPointEngine>(env.services, hooks, courseWindow);
    }

    static std::string script(std::initializer_list<std::string> lines)
    {
        // Every line, including the last, ends in CR LF.
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    }

    // Gives the engine the script and lets its processor timer start it.
    void start(const std::string& text)
    {
        // Setting the script, resetting and then one tick must come in this order for the
        // processor to start on the new script.
        engine->setScript(text);
        engine->reset();
        env.scheduler.advance(1);
    }
    void start(std::initializer_list<std::string> lines) { start(script(lines)); }

    std::vector<std::string> recordTexts() const
    {
        std::vector<std::string> texts;
        // Texts come back in the order they were recorded.
        for (const PrintRecord& r : engine->renderer().records().all())
            texts.push_back(r.text);
        return texts;
    }
    const std::vector<std::string>& messages() const { return env.prompter.shown; }
};
