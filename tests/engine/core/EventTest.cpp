/*
 * Covers how an Event keeps and calls its handlers: changes made during a raise, duplicates,
 * removal by object and method or by token, and copying. Most tests let handlers append to a
 * shared list, so that the list shows who ran and in what order.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A handler added as a method is identified by object and method together, so two listeners with
// the same method are told apart.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnRaised(int v) { calls->push_back(name + std::to_string(v)); }
};

TEST(Event, HandlersRunOverASnapshotTakenAtTheRaise) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnRaised);
    event.Add([&](int v) {
        calls.push_back("remover" + std::to_string(v));
        event.Remove(&b, &Listener::OnRaised);           // still runs in this raise
        event.Add([&](int) { calls.push_back("late"); });  // joins from the next raise on
    });
    event.Add(&b, &Listener::OnRaised);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "remover1", "b1"}));
    calls.clear();
    // The late handler added in the first raise runs now. The one that the remover adds in this
    // raise would join only in a third, so late appears once.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "remover2", "late"}));
}

TEST(Event, DuplicatesRunTwiceAndOneRemovalTakesOffOne) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, other{&calls, "o"};
    event.Add(&a, &Listener::OnRaised);
    event.Add(&a, &Listener::OnRaised);
    EXPECT_FALSE(event.Remove(&other, &Listener::OnRaised));  // same method, other object
    EXPECT_TRUE(event.Remove(&a, &Listener::OnRaised));
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
    EXPECT_TRUE(event.Remove(&a, &Listener::OnRaised));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnRaised));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, OneRemovalOfADuplicateTakesOffItsLastOccurrence) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnRaised);
    event.Add(&b, &Listener::OnRaised);
    event.Add(&a, &Listener::OnRaised);
    // The order was a, b, a. Taking off the last a leaves a1, b1; taking off the first would give
    // b1, a1.
    EXPECT_TRUE(event.Remove(&a, &Listener::OnRaised));
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, ATokenRemovesOnlyItsOwnHandlerAndAssigningOverALiveOneDropsTheOld) {
    engine::Event<int> event;
    std::vector<int> seen;
    // The tag is captured by value because it is a parameter that is gone once note returns; seen
    // outlives the handlers and is captured by reference.
    auto note = [&](int tag) { return [&seen, tag](int) { seen.push_back(tag); }; };
    engine::Subscription first = event.Subscribe(note(1));
    engine::Subscription second = event.Subscribe(note(2));
    engine::Subscription third = event.Subscribe(note(3));
    first.Reset();
    event.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));

    seen.clear();
    // The assignment removes handler 2, and handler 4 joins at the end, behind 3.
    second = event.Subscribe(note(4));
    event.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, SubscriptionTokenRemovesItsHandlerAndMayOutliveTheEvent) {
    std::vector<int> seen;
    engine::Subscription outliving;
    {
        engine::Event<int> event;
        {
            // The token lives only in this inner block, so the raise with 2 finds no handler. The
            // raise with 3 reaches the second handler, which records 30.
            auto token = event.Subscribe([&](int v) { seen.push_back(v); });
            event.Invoke(1);
        }
        event.Invoke(2);
        outliving = event.Subscribe([&](int v) { seen.push_back(v * 10); });
        event.Invoke(3);
    }
    outliving.Reset();  // the event is gone; must not touch it
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
}

TEST(Event, CopiesCarryNoSubscribers) {
    engine::Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    // Copying an object that owns an event must not make the original's listeners hear the copy as
    // well.
    engine::Event<> copy = event;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
