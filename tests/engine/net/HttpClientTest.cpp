/*
 * Runs an HttpClient against a server on the loopback interface and checks the status, error, body
 * and number of callbacks that requests end with. Answers are posted to the MainThreadQueue, so a
 * callback can run only once the test drains that queue, mostly through pumpUntil. Small builders
 * shape the server's replies and the request's limits; request() starts a get and records its
 * callback, and fetch() also waits for the answer. The owner passed to get() must still be alive
 * at delivery, or the callback is skipped.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/TraceCapture.h"

using namespace engine;
using pellowin::testing::LoopbackServer;
using pellowin::testing::pumpUntil;
using pellowin::testing::TraceCapture;
using pellowin::testing::waitUntil;
using Reply = LoopbackServer::Reply;

namespace {

// 256 MiB, far above the body limits used here, so that a client which hangs up early is easily
// told from one that reads to the end.
constexpr std::size_t HUGE_BODY = std::size_t(256) << 20;

std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Limits that end any fault well within a test's patience.
HttpRequestOptions quick(int totalMs = 5000) {
  // The argument shortens only the total time: quick(300) still allows 2000 ms for connecting, but
  // the whole request ends after 300.
  HttpRequestOptions options;
  options.connectTimeoutMs = 2000;
  options.totalTimeoutMs = totalMs;
  return options;
}

HttpRequestOptions limitedTo(std::size_t bytes) {
  HttpRequestOptions options = quick();
  options.maxBodyBytes = bytes;
  return options;
}

HttpRequestOptions statusOnly() {
  HttpRequestOptions options = quick();
  options.bodyWanted = false;
  return options;
}

// With such a reply a request can end only through its time limit or the end of its client.
Reply hanging() {
  Reply reply;
  reply.hang = true;
  return reply;
}

Reply late(std::chrono::milliseconds delay, std::string body) {
  Reply reply = Reply::text(std::move(body));
  reply.delay = delay;
  return reply;
}

// cutShort(1000, 400) stops after 400 of 1000 bytes, which must count as a transport fault and not
// as a short body.
Reply cutShort(std::size_t length, std::size_t sent) {
  Reply reply;
  reply.body = std::string(length, 'b');
  reply.cutAfter = sent;
  return reply;
}

// Without a declared length the client can't refuse by the header and has to count the bytes as
// they arrive.
Reply streamed(std::size_t bytes, bool declaresLength) {
  Reply reply;
  reply.streamedBytes = bytes;
  reply.declaresLength = declaresLength;
  return reply;
}

Reply redirect(const std::string& to) {
  Reply reply;
  reply.status = 302;
  reply.headers = {{"Location", to}};
  return reply;
}

// Shared by the test and the callback, so a late callback never writes to a stack frame that is
// gone. Plain fields are enough, because the callback runs on the thread that drains the queue,
// which is the test's own.
struct Heard {
  int calls = 0;
  HttpResponse response;
  std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // The queue is shared by the whole process, so this runs whatever an earlier test left in it.
  void SetUp() override { MainThreadQueue::drain(); }

  std::shared_ptr<Heard> request(const std::string& url, const HttpRequestOptions& options = quick()) {
    auto heard = std::make_shared<Heard>();
    m_client.get(url, options, m_owner, [heard](HttpResponse response) {
      ++heard->calls;
      heard->response = std::move(response);
      heard->thread = std::this_thread::get_id();
    });
    return heard;
  }

  // Without an answer in time, the test is marked as failed and a default response comes back, so
  // the caller's own checks still run.
  HttpResponse fetch(const std::string& url, const HttpRequestOptions& options = quick()) {
    auto heard = request(url, options);
    EXPECT_TRUE(pumpUntil([&] { return heard->calls > 0; })) << "no answer from " << url;
    return heard->response;
  }

  LoopbackServer m_server;  // declared first, so it outlives the client
  HttpClient m_client;
  // Only its lifetime matters, not its value: while the fixture holds it, answers to request() are
  // delivered.
  std::shared_ptr<char> m_owner = std::make_shared<char>(0);
};

TEST_F(HttpClientTest, AnswersAndFaultsOfTheServer) {
  struct Case {
    const char* what;
    Reply reply;
    HttpRequestOptions options;
    int status;
    HttpError error;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"a body", Reply::text("hello"), quick(), 200, HttpError::None, "hello"},
      {"404 is an answer", Reply::text("missing", 404), quick(), 404, HttpError::None, "missing"},
      {"500 is an answer", Reply::text("broken", 500), quick(), 500, HttpError::None, "broken"},
      {"a web page is bytes like any other", Reply::htmlPage(), quick(), 200, HttpError::None,
       Reply::htmlPage().body},
      {"a redirect is not followed", redirect("/elsewhere"), quick(), 302, HttpError::None, ""},
      {"a late answer within the limit", late(std::chrono::milliseconds(150), "late"), quick(), 200,
       HttpError::None, "late"},
      {"no answer within the limit", hanging(), quick(300), 0, HttpError::Timeout, ""},
      {"a body cut short", cutShort(1000, 400), quick(), 0, HttpError::Transport, ""},
      {"a body cut short before its first byte", cutShort(1000, 0), quick(), 0, HttpError::Transport, ""},
      {"a body of exactly the limit", Reply::text(std::string(1000, 'a')), limitedTo(1000), 200, HttpError::None,
       std::string(1000, 'a')},
      {"a declared length over the limit", streamed(HUGE_BODY, true), limitedTo(64 << 10), 0, HttpError::TooLarge,
       ""},
      {"an undeclared length over the limit", streamed(HUGE_BODY, false), limitedTo(64 << 10), 0,
       HttpError::TooLarge, ""},
      {"status only: a huge body is not read", streamed(HUGE_BODY, true), statusOnly(), 200, HttpError::None, ""},
      {"status only: an error page", Reply::text("missing", 404), statusOnly(), 404, HttpError::None, ""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // A path for each case, such as /case0, keeps the request and byte counts of the cases apart.
    const std::string path = "/case" + std::to_string(i);
    m_server.serve(path, c.reply);
    const HttpResponse response = fetch(m_server.url(path), c.options);
    // A request that fails reports status 0, even where the server had begun to answer, as with
    // the body cut short.
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(httpErrorName(response.error), std::string(httpErrorName(c.error))) << response.errorText;
    EXPECT_EQ(textOf(response.body), c.body);
    EXPECT_EQ(response.errorText.empty(), c.error == HttpError::None);
    // One request exactly: a fault is not retried behind the caller's back.
    EXPECT_EQ(m_server.requestCount(path), 1);
    // The client hung up long before the stream's end.
    if (c.reply.streamedBytes > 0) {
      // A quarter is 64 MiB against a limit of 64 KiB. The wide margin allows for bytes the server
      // had already written into socket buffers before it noticed the hang-up.
      EXPECT_LT(m_server.bytesStreamed(path), HUGE_BODY / 4);
    }
  }
  // The 302 goes to the caller as the answer, and its Location is never requested.
  EXPECT_EQ(m_server.requestCount("/elsewhere"), 0);
}

TEST_F(HttpClientTest, RequestsThatNeverReachAServerFailWithATrace) {
  struct Case {
    const char* what;
    std::string url;
    HttpError error;
  };
  const std::vector<Case> cases = {
      {"nothing listens", m_server.refusingUrl("/plw/versions.json"), HttpError::Connect},
      {"another scheme", "ftp://127.0.0.1/sounds.zip", HttpError::BadUrl},
      {"a local file", "file:///etc/hostname", HttpError::BadUrl},
      {"no URL", "", HttpError::BadUrl},
      {"a scheme and nothing else", "http://", HttpError::BadUrl},
      {"a malformed host", "http://[::1/plw/", HttpError::BadUrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TraceCapture traces;
    // A URL refused outright is answered through the callback too, so callers need only one path
    // for errors.
    const HttpResponse response = fetch(c.url);
    EXPECT_EQ(httpErrorName(response.error), std::string(httpErrorName(c.error))) << response.errorText;
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(traces.count("[ Http ] : GET"), 1);
  }
}

TEST_F(HttpClientTest, OverlappingRequestsAreEachAnsweredOnceThroughTheirOwnCallback) {
  struct Case {
    const char* path;
    Reply reply;
    HttpRequestOptions options;
    HttpError error;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/slow", late(std::chrono::milliseconds(200), "slow"), quick(), HttpError::None, "slow"},
      {"/fast", Reply::text("fast"), quick(), HttpError::None, "fast"},
      {"/hang", hanging(), quick(300), HttpError::Timeout, ""},
      {"/cut", cutShort(100, 10), quick(), HttpError::Transport, ""},
      {"/missing", Reply::text("missing", 404), quick(), HttpError::None, "missing"},
      {"/big", streamed(HUGE_BODY, false), limitedTo(1 << 20), HttpError::TooLarge, ""},
  };
  // Filled in the order of cases, so heard[i] belongs to cases[i] whatever order the answers
  // arrive in.
  std::vector<std::shared_ptr<Heard>> heard;
  for (const Case& c : cases) {
    m_server.serve(c.path, c.reply);
    heard.push_back(request(m_server.url(c.path), c.options));
  }
  ASSERT_TRUE(pumpUntil([&] {
    for (const auto& h : heard)
      if (h->calls == 0) return false;
    return true;
  }));
  // The condition never holds, so this pumps for the full 50 ms and gives a second callback the
  // chance to show up.
  pumpUntil([] { return false; }, 50);  // nothing more comes
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(heard[i]->calls, 1);
    EXPECT_EQ(heard[i]->response.error, cases[i].error);
    EXPECT_EQ(textOf(heard[i]->response.body), cases[i].body);
  }
}

TEST_F(HttpClientTest, CallbacksRunOnlyFromADrainOfTheMainThread) {
  m_server.serve("/a", Reply::text("a"));
  auto answered = request(m_server.url("/a"));
  auto refused = request("ftp://127.0.0.1/a");
  EXPECT_EQ(answered->calls + refused->calls, 0);  // never inside get()
  // waitUntil must not drain the queue, unlike pumpUntil, or the next check could not tell posted
  // from run.
  ASSERT_TRUE(waitUntil([] { return MainThreadQueue::pending() >= 2; }));
  EXPECT_EQ(answered->calls + refused->calls, 0);  // posted, not run
  MainThreadQueue::drain();
  EXPECT_EQ(answered->calls, 1);
  EXPECT_EQ(refused->calls, 1);
  EXPECT_EQ(answered->thread, std::this_thread::get_id());
  EXPECT_EQ(refused->thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ACallerGoneBeforeTheAnswerHearsNothing) {
  m_server.serve("/a", Reply::text("a"));
  auto owner = std::make_shared<char>(0);
  auto held = std::make_shared<int>(0);  // what the callback holds
  std::weak_ptr<int> heldWatch = held;
  bool called = false;
  // Once held is reset below, the callback owns the only reference, so heldWatch shows when the
  // client lets go of the callback.
  m_client.get(m_server.url("/a"), quick(), owner, [&called, held](HttpResponse) { called = true; });
  held.reset();
  owner.reset();
  // An answer is posted even though the owner is gone; the callback is skipped when the queue is
  // drained.
  ASSERT_TRUE(waitUntil([] { return MainThreadQueue::pending() >= 1; }));
  MainThreadQueue::drain();
  EXPECT_FALSE(called);
  EXPECT_TRUE(heldWatch.expired());  // the callback was let go once its answer came
  EXPECT_EQ(m_server.requestCount("/a"), 1);
}

TEST_F(HttpClientTest, DestroyingTheClientWithARequestHangingReturnsAndCallsNothing) {
  m_server.serve("/hang", hanging());
  auto client = std::make_unique<HttpClient>();
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> heldWatch = held;
  bool called = false;
  client->get(m_server.url("/hang"), quick(30'000), m_owner, [&called, held](HttpResponse) { called = true; });
  held.reset();
  // Waits until the server has seen the request, so that the client is destroyed in the middle of
  // a transfer and not before it starts.
  ASSERT_TRUE(waitUntil([&] { return m_server.requestCount("/hang") == 1; }));
  const auto start = std::chrono::steady_clock::now();
  // Must return long before the 30 s limit of the request and must release the callback, which the
  // expired heldWatch shows.
  client.reset();
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // The time is only recorded in the test report; no limit is checked, since that would depend on
  // the machine's load.
  RecordProperty("shutdownMilliseconds", static_cast<int>(spent.count()));
  EXPECT_TRUE(heldWatch.expired());
  pumpUntil([] { return false; }, 50);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, AShutDownClientDropsRequestsWithATrace) {
  m_server.serve("/a", Reply::text("a"));
  TraceCapture traces;
  m_client.shutdown();
  // Neither the callback nor the server hears of this request; the trace is the only sign of it.
  auto heard = request(m_server.url("/a"));
  pumpUntil([] { return false; }, 50);
  EXPECT_EQ(heard->calls, 0);
  EXPECT_EQ(m_server.requestCount("/a"), 0);
  EXPECT_TRUE(traces.contains("[ Http ] : GET " + m_server.url("/a") + " after shutdown"));
  m_client.shutdown();  // again: nothing
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsTracedAndTheClientGoesOn) {
  m_server.serve("/a", Reply::text("a"));
  TraceCapture traces;
  bool threw = false;
  m_client.get(m_server.url("/a"), quick(), m_owner, [&threw](HttpResponse) {
    threw = true;
    throw std::runtime_error("a handler's fault");
  });
  // The exception must stop inside the queue's task: if it escaped the drain, it would end this
  // test here.
  ASSERT_TRUE(pumpUntil([&] { return threw; }));
  EXPECT_TRUE(traces.contains("[ Http ] : callback threw: a handler's fault"));
  EXPECT_EQ(textOf(fetch(m_server.url("/a")).body), "a");
}

TEST_F(HttpClientTest, ARequestWithoutTimeLimitsGetsTheDefaults) {
  m_server.serve("/a", Reply::text("a"));
  TraceCapture traces;
  HttpRequestOptions unlimited;
  // Zero and negative both count as no limit. The request still goes out, and a trace names the
  // caller's URL.
  unlimited.connectTimeoutMs = 0;
  unlimited.totalTimeoutMs = -1;
  const HttpResponse response = fetch(m_server.url("/a") + "?r=1234.5", unlimited);
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(traces.contains("[ Http ] : GET " + m_server.url("/a") + " without a time limit"));
  // The trace leaves out the query string, which can hold values that don't belong in a log.
  EXPECT_FALSE(traces.contains("1234.5"));
}

}  // namespace
