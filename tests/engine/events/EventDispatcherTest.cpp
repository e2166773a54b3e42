/*
 * Sends events through a three-level display tree and compares a log of the calls with the
 * expected order. The tests cover bubbling, the identity of listeners, and changes made while a
 * dispatch is under way: listeners added or removed, objects disposed, exceptions thrown. The log
 * and the tree belong to the fixture, so handlers capture them by reference and a test clears the
 * log between dispatches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Quad.h"
#include "engine/events/EventDispatcher.h"

using namespace engine;

namespace {

// A listener object whose handlers log what they hear.
struct Recorder {
  std::vector<std::string>* log;
  std::string name;
  // The suffix is 0 when the event is heard on the object that sent it and 1 when it has bubbled
  // to an ancestor, so "root:ping@1" is the root hearing the leaf's event.
  void onEvent(Event& e) {
    log->push_back(name + ":" + e.type() + "@" +
                   std::to_string(e.currentTarget() == e.target() ? 0 : 1));
  }
  // Takes no event: the dispatcher accepts member functions of either form.
  void onPlain() { log->push_back(name + ":plain"); }
};

struct Tree : ::testing::Test {
  std::shared_ptr<Container> root = std::make_shared<Container>();
  std::shared_ptr<Container> middle = std::make_shared<Container>();
  std::shared_ptr<Quad> leaf = std::make_shared<Quad>(10, 10);
  std::vector<std::string> log;
  void SetUp() override {
    root->addChild(middle);
    middle->addChild(leaf);
  }
  // Runs before the fixture's members are destroyed and empties the queue, so objects disposed in
  // one test do not stay on into the next.
  void TearDown() override { DisposalQueue::flush(); }
};

}  // namespace

TEST_F(Tree, BubblingReachesEveryAncestorInOrderAndPlainEventsDoNot) {
  Recorder a{&log, "leaf"}, b{&log, "middle"}, c{&log, "root"};
  leaf->addEventListener("ping", &a, &Recorder::onEvent);
  middle->addEventListener("ping", &b, &Recorder::onEvent);
  root->addEventListener("ping", &c, &Recorder::onEvent);

  leaf->dispatchEventWith("ping", true);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:ping@0", "middle:ping@1", "root:ping@1"}));

  log.clear();
  leaf->dispatchEventWith("ping", false);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:ping@0"}));
}

TEST_F(Tree, ListenersAreKeptByObjectAndMemberFunction) {
  Recorder a{&log, "a"}, b{&log, "b"};
  leaf->addEventListener("ping", &a, &Recorder::onEvent);
  leaf->addEventListener("ping", &a, &Recorder::onEvent);  // the same pair twice is one listener
  leaf->addEventListener("ping", &a, &Recorder::onPlain);  // another member of the same object
  leaf->addEventListener("ping", &b, &Recorder::onEvent);  // the same member of another object
  // Takes away one pair of object and member. Had the repeated add been stored as a second
  // listener, "a:ping@0" could still turn up in the log.
  leaf->removeEventListener("ping", &a, &Recorder::onEvent);
  leaf->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"a:plain", "b:ping@0"}));

  log.clear();
  leaf->removeEventListeners("ping");
  leaf->dispatchEventWith("ping");
  EXPECT_TRUE(log.empty());
}

TEST_F(Tree, ListenerRemovedDuringDispatchIsNotCalledAndAddedOneWaitsForTheNext) {
  Recorder late{&log, "late"};
  // Declared ahead of both listeners because the first one captures it; the real id is filled in
  // before anything is dispatched.
  ListenerId second = 0;
  leaf->addEventListener("ping", [&](Event&) {
    log.push_back("first");
    leaf->removeEventListener(second);
    // Runs in both dispatches, but the second add repeats a pair already there, so "late:plain" is
    // logged once.
    leaf->addEventListener("ping", &late, &Recorder::onPlain);
  });
  second = leaf->addEventListener("ping", [&](Event&) { log.push_back("second"); });

  leaf->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  leaf->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late:plain"}));
}

TEST_F(Tree, RemovingAnAncestorsListenerDuringBubblingSkipsIt) {
  Recorder top{&log, "root"};
  root->addEventListener("ping", &top, &Recorder::onEvent);
  // The leaf is served before the root, so the root's listener is gone by the time the event has
  // bubbled up to it.
  leaf->addEventListener("ping", [&](Event&) { root->removeEventListener("ping", &top, &Recorder::onEvent); });
  leaf->dispatchEventWith("ping", true);
  EXPECT_TRUE(log.empty());
}

TEST_F(Tree, DisposingTheDispatcherInsideItsOwnListenerIsSafe) {
  // Run under the sanitizer: the leaf's memory must outlive the dispatch.
  std::weak_ptr<Quad> weakLeaf = leaf;
  leaf->addEventListener("ping", [&](Event&) {
    log.push_back("disposing");
    // The true asks for disposal as well as removal, which also clears the leaf's listeners while
    // they are being called.
    middle->removeChild(leaf.get(), true);
    leaf.reset();  // drop the test's own reference: only the disposal queue holds it now
  });
  leaf->addEventListener("ping", [&](Event&) { log.push_back("after dispose"); });
  // The temporary from lock() ends with this statement, so the raw pointer adds no owner that
  // could hide an early release.
  Quad* raw = weakLeaf.lock().get();
  raw->dispatchEventWith("ping", true);

  EXPECT_EQ(log, (std::vector<std::string>{"disposing"}));  // dispose dropped the other listener
  EXPECT_EQ(middle->numChildren(), 0);
  EXPECT_FALSE(weakLeaf.expired());  // freed only at the end of the frame
  DisposalQueue::flush();
  EXPECT_TRUE(weakLeaf.expired());
}

TEST_F(Tree, ListenerOfADisposedOwnerIsNotCalled) {
  // The listener's object is itself a display object, so it can be disposed while the shared
  // pointer keeps it in memory.
  auto owner = std::make_shared<Quad>(1, 1);
  struct Owner : Quad {
    using Quad::Quad;
    int calls = 0;
    void onPing() { ++calls; }
  };
  auto listener = std::make_shared<Owner>(1, 1);
  leaf->addEventListener("ping", listener.get(), &Owner::onPing);
  leaf->dispatchEventWith("ping");
  listener->dispose();
  leaf->dispatchEventWith("ping");
  // The first ping counted and the one after dispose did not, without any call to remove the
  // listener.
  EXPECT_EQ(listener->calls, 1);
}

TEST_F(Tree, AThrowingListenerDoesNotStopTheOthers) {
  // Registered first, so its exception comes before the other listener has had its turn.
  leaf->addEventListener("ping", [](Event&) { throw std::runtime_error("boom"); });
  leaf->addEventListener("ping", [&](Event&) { log.push_back("still called"); });
  leaf->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"still called"}));
}

TEST_F(Tree, PayloadTravelsWithTheEvent) {
  int seen = 0;
  root->addEventListener("value", [&](Event& e) {
    // The payload comes back as a pointer, tested before it is read; seen would stay 0 if no int
    // were found.
    if (const int* v = e.dataAs<int>()) seen = *v;
    // The target remains the leaf although this listener sits on the root.
    EXPECT_EQ(e.target(), leaf.get());
  });
  leaf->dispatchEventWith("value", true, 42);
  EXPECT_EQ(seen, 42);
}
