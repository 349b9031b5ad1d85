/*
 * Drives the routine scheduler with seeded random actions and keeps its own books to compare it
 * with. Guards held in the routine frames count which frames are alive, routines note each
 * resumption in a running hash, and after every step the scenario compares those counts with the
 * scheduler and with the owners' state. The tests then look at the number of violations and at the
 * hash. The books must outlive every routine frame, because each guard writes to them when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

// Random create / destroy / deactivate / disable / stop / time-scale changes between frames over many objects whose
// routines wait in every way and nest. Checks that no routine runs for an owner that is gone or inactive, that every
// frame of a stopped routine is freed at once, and that a seed always gives the same run.
namespace {
using RoutineFuzzTest = EngineFixture;

struct Books {
    int violations = 0;
    uint64_t trace = 1469598103934665603ull;
    // Live routine frames per walker id; outermost frames counted apart to compare with the scheduler.
    std::map<int, int> liveFrames;
    int liveOutermost = 0;

    // Mixes the value in by xor and then multiplies, so the order of the notes affects the result
    // as well as their content. The product wraps around, which is well defined for unsigned
    // numbers.
    void Note(uint64_t value) { trace = (trace ^ value) * 1099511628211ull; }
};

struct FrameGuard {
    Books* books;
    int walker;
    bool outermost;
    FrameGuard(Books* books, int walker, bool outermost) : books(books), walker(walker), outermost(outermost) {
        Count(1);
    }
    // Copies are counted as well: the guard passed to a routine is copied into its frame, and the
    // temporary's destructor takes away just its own count. What remains is the copy that lives as
    // long as the frame.
    FrameGuard(const FrameGuard& other) : FrameGuard(other.books, other.walker, other.outermost) {}
    ~FrameGuard() { Count(-1); }
    void Count(int by) {
        books->liveFrames[walker] += by;
        if (outermost) books->liveOutermost += by;
    }
};

class Walker : public Behaviour {
public:
    int id = 0;
    Books* books = nullptr;

    // Takes twelve random steps, each choosing one kind of wait. The generator is local and seeded
    // by the caller, so a routine's choices don't depend on how it interleaves with others. The
    // guard is never read; it is there to live in the frame.
    Routine Wander([[maybe_unused]] FrameGuard guard, uint32_t seed, int depth) {
        std::mt19937 rng(seed);
        for (int step = 0; step < 12; ++step) {
            switch (rng() % 7) {
                case 0:
                    co_await NextFrame();
                    break;
                case 1:
                    // Gives 1 to 4 frames. The timed waits below range from 0 to 0.2 seconds in
                    // steps of 0.05, so zero-length waits occur too.
                    co_await Frames(1 + rng() % 4);
                    break;
                case 2:
                    co_await WaitForSeconds(0.05 * (rng() % 5));
                    break;
                case 3:
                    co_await WaitForSecondsRealtime(0.05 * (rng() % 5));
                    break;
                case 4: {
                    const int64_t until = Time::frameCount() + 1 + rng() % 3;
                    co_await WaitUntil([until] { return Time::frameCount() >= until; });
                    break;
                }
                case 5:
                    co_await WaitWhile([] { return Time::frameCount() % 3 != 0; });
                    break;
                case 6:
                    // Nesting stops at depth 3, so a chain holds at most four frames, the
                    // outermost included. At that depth this choice waits for nothing and goes
                    // straight on to the check.
                    if (depth < 3) co_await Wander(FrameGuard(books, id, false), rng(), depth + 1);
                    break;
            }
            // Reaching this line means the routine is running, so its owner must be alive and on
            // an active path. Whether the behaviour is enabled is not asked, since disabling does
            // not stop routines.
            if (IsDestroyed() || !gameObject().activeInHierarchy()) ++books->violations;
            // Puts the walker in the upper 32 bits and the frame in the lower ones: walker 2 in
            // frame 5 notes 0x200000005. Different pairs therefore don't run together.
            books->Note(static_cast<uint64_t>(id) << 32 | static_cast<uint64_t>(Time::frameCount()));
        }
    }

    void Begin(uint32_t seed) { StartCoroutine(Wander(FrameGuard(books, id, true), seed, 0)); }
};

uint64_t RunScenario(uint32_t seed, Books& books) {
    std::mt19937 rng(seed);
    std::vector<ObjectRef<Walker>> walkers;
    int nextId = 0;
    // Clears out references to destroyed walkers first, so the result is either a live walker or
    // null when none are left. No random number is drawn for an empty list.
    auto pick = [&]() -> Walker* {
        std::erase_if(walkers, [](const ObjectRef<Walker>& w) { return !w; });
        return walkers.empty() ? nullptr : walkers[rng() % walkers.size()].Get();
    };

    for (int frame = 0; frame < 400; ++frame) {
        const int actions = static_cast<int>(rng() % 6);
        for (int a = 0; a < actions; ++a) {
            Walker* target = pick();
            switch (rng() % 9) {
                // Two of the nine choices create a walker, which keeps the population going
                // against the two that destroy one.
                case 0:
                case 1: {
                    // About half the new walkers go under the chosen one, so that destroying or
                    // deactivating it also has to stop the routines of its descendants.
                    GameObject* parent = target && rng() % 2 ? &target->gameObject() : nullptr;
                    Walker& walker = GameObject::Create("Walker", parent).AddComponent<Walker>();
                    // The id and the books must be set before Begin, which copies both into the
                    // guard; with the books still null, the guard's first count would fail.
                    walker.id = nextId++;
                    walker.books = &books;
                    walker.Begin(rng());
                    walkers.emplace_back(walker);
                    break;
                }
                case 2:
                    if (target) target->Begin(rng());
                    break;
                case 3:
                    if (target) Object::Destroy(target->gameObject());
                    break;
                case 4:
                    if (target) Object::Destroy(*target);
                    break;
                case 5:
                    if (target) target->gameObject().SetActive(!target->gameObject().activeSelf());
                    break;
                case 6:
                    if (target) target->SetEnabled(!target->enabled());
                    break;
                case 7:
                    if (target) target->StopAllCoroutines();
                    break;
                case 8:
                    // Picks 0, 0.5 or 1. At 0 the scaled waits stand still while the real-time and
                    // frame waits go on.
                    Time::SetTimeScale(static_cast<float>(rng() % 3) * 0.5f);
                    break;
            }
        }
        Engine::Step(rng() % 2 ? 1.0 / 60.0 : 0.1);

        // The scheduler counts a nest of routines as one, so the comparison uses the outermost
        // frames alone.
        EXPECT_EQ(static_cast<std::size_t>(books.liveOutermost), RoutineScheduler::Instance().RunningCount());
        // A destroyed walker gets no entry here, and looking up a missing id yields false. Any
        // frame still alive for it therefore counts as a violation, just like one whose owner is
        // inactive.
        std::map<int, bool> mayRun;
        for (const ObjectRef<Walker>& ref : walkers) {
            if (Walker* walker = ref.Get()) mayRun[walker->id] = walker->gameObject().activeInHierarchy();
        }
        for (const auto& [id, live] : books.liveFrames) {
            if (live > 0 && !mayRun[id]) ++books.violations;
        }
    }
    return books.trace;
}
}  // namespace

TEST_F(RoutineFuzzTest, RoutinesNeverOutliveOrRunPastTheirOwners) {
    for (uint32_t seed : {1u, 7u, 2024u}) {
        Engine::Reset();
        Books books;
        RunScenario(seed, books);
        EXPECT_EQ(books.violations, 0) << "seed " << seed;
        // Frees the frames still waiting while their books are in scope, and then every count must
        // have come back to exactly zero. A negative count would fail as well.
        Engine::Reset();
        EXPECT_EQ(books.liveOutermost, 0) << "seed " << seed;
        for (const auto& [id, live] : books.liveFrames) EXPECT_EQ(live, 0) << "walker " << id << ", seed " << seed;
    }
}

TEST_F(RoutineFuzzTest, SameSeedGivesTheSameRun) {
    Books first, second, other;
    const uint64_t a = RunScenario(99, first);
    // Returns the world and the clock to their starting state; the trace contains frame numbers,
    // so a second run that carried on from the first would differ.
    Engine::Reset();
    const uint64_t b = RunScenario(99, second);
    Engine::Reset();
    const uint64_t c = RunScenario(100, other);
    Engine::Reset();  // frees the frames while their books still exist
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
