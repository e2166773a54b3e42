/*
 * Loads a JSON object through an AssetStore whose remote fetcher uses an HttpClient, and checks
 * that a failed load stores nothing and reports one error. The client answers over the
 * MainThreadQueue, so loadUrl() pumps until the store reports completion. The second test covers a
 * fetcher whose client is already gone.
 */
#include "engine/net/HttpFetcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using pellowin::testing::LoopbackServer;
using pellowin::testing::pumpUntil;
using Reply = LoopbackServer::Reply;

namespace {

struct Loaded {
  bool complete = false;
  std::vector<std::string> errors;
};

// Completion is reported after a failed item too, so waiting for it is enough in either case; the
// errors tell the two apart.
std::shared_ptr<Loaded> loadUrl(AssetStore& store, const std::string& url) {
  auto loaded = std::make_shared<Loaded>();
  store.enqueue(url);
  store.loadQueue([loaded] { loaded->complete = true; },
                  [loaded](const std::string&, const std::string& message) { loaded->errors.push_back(message); });
  EXPECT_TRUE(pumpUntil([&] { return loaded->complete; }));
  return loaded;
}

HttpRequestOptions quick() {
  HttpRequestOptions options;
  options.connectTimeoutMs = 2000;
  options.totalTimeoutMs = 5000;
  return options;
}

}  // namespace

// The versions object comes through an asset store; only a whole 2xx answer becomes an item.
TEST(HttpFetcher, AnAssetStoreLoadsRemoteObjectsThroughTheClient) {
  struct Case {
    const char* what;
    Reply reply;
    bool loads;
    std::string error;
  };
  Reply cut = Reply::text(R"({"en": 3, "de": "2"})");
  cut.cutAfter = 9;  // {"en": 3, stops here
  const std::vector<Case> cases = {
      {"an object", Reply::text(R"({"en": 3, "de": "2"})"), true, ""},
      {"not found", Reply::text("missing", 404), false, "HTTP status 404"},
      {"cut short", cut, false, "HTTP status 0"},
  };
  MainThreadQueue::drain();
  pellowin::testing::TempFolder root;
  LoopbackServer server;
  auto client = std::make_shared<HttpClient>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.serve("/plw/versions.json", c.reply);
    // A new store for each case, so an object loaded earlier can't pass for the result of a failed
    // load.
    AssetStore store(1, root.path());
    store.setRemoteFetcher(std::make_shared<HttpFetcher>(client, quick()));
    auto loaded = loadUrl(store, server.url("/plw/versions.json"));
    // Asserts, because the lines below dereference the object and index the errors.
    ASSERT_EQ(store.getObject("versions") != nullptr, c.loads);
    ASSERT_EQ(loaded->errors.size(), c.loads ? 0u : 1u);
    if (c.loads) {
      EXPECT_EQ((*store.getObject("versions"))["de"], "2");
    } else {
      EXPECT_EQ(loaded->errors[0], c.error);
    }
  }
}

TEST(HttpFetcher, WithoutItsClientAFetchFailsAtOnce) {
  MainThreadQueue::drain();
  auto client = std::make_shared<HttpClient>();
  HttpFetcher fetcher(client, quick());
  // The fetcher does not keep its client alive, so this destroys it.
  client.reset();
  int status = -1;
  fetcher.fetch("http://127.0.0.1:1/plw/versions.json", [&status](int answered, std::vector<std::uint8_t>) {
    status = answered;
  });
  // Nothing was pumped, so the callback ran inside fetch(); the initial -1 would show that it had
  // not run.
  EXPECT_EQ(status, 0);
}
