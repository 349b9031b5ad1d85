#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClipTable.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Invariant.h"

// A clean world per test with a small skeleton of known clips, an animator that writes everything it tells into
// a log, and stepped frames; warnings are caught to check refusals.
class AnimFixture : public testing::Test {
protected:
    static constexpr const char* Clips =
        "# owner\tanimation\tlength\tloop\tevents\n"
        "tester\tattack\t0.6\t0\teffect@0.3\n"
        "tester\tidle\t1\t1\tstep@0.5\n"
        "tester\trun\t0.4\t1\t\n"
        "tester\tburst\t0.5\t0\tc@0.3;a@0.1;b@0.2\n"
        "tester\tpose\t0.2\t0\n";

    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning || type == LogType::Error) warnings.push_back(message);
        });
        std::vector<std::string> errors;
        skeleton = AnimationClipTable::Parse(Clips, errors).Find("tester");
        ASSERT_TRUE(errors.empty());
        ASSERT_NE(skeleton, nullptr);
    }
    void TearDown() override {
        Debug::RemoveHandler(handler);
        Engine::Reset();
        Debug::ResetForTests();
    }

    // An animator whose state handlers log "start attack", "event effect@0.3 attack", "complete attack",
    // "end attack".
    SkeletonAnimator& MakeAnimator(const std::string& name = "skeleton") {
        SkeletonAnimator& animator = GameObject::Create(name).AddComponent<SkeletonAnimator>();
        animator.SetSkeletonData(skeleton);
        Listen(animator);
        return animator;
    }
    void Listen(SkeletonAnimator& animator) {
        animator.onStart.Add([this](TrackEntry& entry) { log.push_back("start " + entry.AnimationName()); });
        animator.onEvent.Add([this](TrackEntry& entry, const AnimationEvent& event) {
            log.push_back("event " + event.name + "@" + Invariant::ToInvariantString(event.time) + " " +
                          entry.AnimationName());
        });
        animator.onComplete.Add([this](TrackEntry& entry) { log.push_back("complete " + entry.AnimationName()); });
        animator.onEnd.Add([this](TrackEntry& entry) { log.push_back("end " + entry.AnimationName()); });
    }
    // Runs frames and returns what was told, each line marked with the frame it came in ("3: event ...").
    std::vector<std::string> Run(int frames, double seconds = 0.1) {
        std::vector<std::string> told;
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Step(seconds);
            for (const std::string& line : std::exchange(log, {})) told.push_back(std::to_string(frame) + ": " + line);
        }
        return told;
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::shared_ptr<const SkeletonData> skeleton;
    std::vector<std::string> log;
    std::vector<std::string> warnings;

private:
    int handler = 0;
};

using Told = std::vector<std::string>;
