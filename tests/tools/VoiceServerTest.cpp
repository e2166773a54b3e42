// voice_server as scripts/run.sh runs it: it prints its address, serves a folder's files with
// their type and length (GET and HEAD), answers 404 for what is missing and for folders,
// never hands out a file outside its folder, refuses other methods, and ends promptly on
// SIGTERM, on SIGINT and when its parent ends. One test serves the site the build writes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"
#include "tests/tools/VoiceServerProcess.h"

using pellowin::testing::TempFolder;
using pellowin::testing::VoiceServerProcess;
namespace fs = std::filesystem;

namespace {

// Generous: a hang fails the test, a slow machine does not.
constexpr std::chrono::milliseconds END_LIMIT{5000};
// Written to secret.txt and searched for in the answers, so a leak shows by its content, whatever
// the status says.
constexpr const char* SECRET = "a file beside the served folder";

// Binary mode keeps the bytes as they are on disk, for comparing with a response body. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed by the end of its statement, and the file
// is complete when a server starts.
void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

int portOf(const std::string& address) {
  const auto colon = address.rfind(':');
  return colon == std::string::npos ? -1 : std::atoi(address.c_str() + colon + 1);
}

// A connected socket, or -1. Reads give up after a few seconds.
int connectLoopback(int port) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  const timeval limit{5, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return sock;
  close(sock);
  return -1;
}

// Sends the request bytes exactly as given (no client tidies the path) and returns the answer.
std::string rawRequest(int port, const std::string& request) {
  const int sock = connectLoopback(port);
  if (sock < 0) return {};
  std::string answer;
  // After a short send the answer stays empty, which callers see as a failure.
  if (send(sock, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    // Reads until the server closes the connection, which it does after one request. A receive
    // timeout returns -1 and ends the loop too, keeping what has arrived.
    for (ssize_t count; (count = recv(sock, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, count);
  }
  close(sock);
  return answer;
}

// A small site the way the build lays it out, with a file beside it that must stay unreachable.
class VoiceServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // One level above the served folder, so "/../secret.txt" would reach it if the server followed
    // the path.
    writeFile(m_root / "secret.txt", SECRET);
    writeFile(site() / "plw/tulvaskeControl.html", "<!DOCTYPE html><p>up</p>\n");
    writeFile(site() / "plw/versions.json", R"({"en": 1, "de": "2"})");
    std::string archive = "PK\x03\x04";
    // 7919 is odd, so the low byte takes all 256 values in each run of 256 steps (0, 239, 222,
    // ...). With the four leading bytes the file has 300004 bytes.
    for (std::uint32_t i = 0; i < 300000; ++i) archive += static_cast<char>(i * 7919u % 256u);  // every byte, NUL and CR LF too
    writeFile(site() / "plw/sounds/soundsEn.zip", archive);
  }

  fs::path site() const { return m_root / "site"; }

  // Each test gets its own fixture and so its own folder. The servers are locals of the test body
  // and end before the folder is removed.
  TempFolder m_root;
};

}  // namespace

TEST_F(VoiceServer, ServesEveryKindOfAddressWithItsTypeAndLength) {
  VoiceServerProcess server({site().string()});
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  ASSERT_EQ(server.address().rfind("http://127.0.0.1:", 0), 0u) << server.address();
  ASSERT_EQ(server.address().back(), '/');
  httplib::Client client("127.0.0.1", portOf(server.address()));

  struct Case {
    const char* path;
    const char* type;
  };
  for (const Case& c : {Case{"/plw/tulvaskeControl.html", "text/html"}, Case{"/plw/versions.json", "application/json"},
                        Case{"/plw/sounds/soundsEn.zip", "application/zip"}}) {
    SCOPED_TRACE(c.path);
    // The leading slash is dropped because joining an absolute path would replace site() instead
    // of extending it.
    const std::string expected = readFile(site() / (c.path + 1));

    const auto get = client.Get(c.path);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->get_header_value("Content-Type"), c.type);
    EXPECT_EQ(get->get_header_value("Content-Length"), std::to_string(expected.size()));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole archive.
    EXPECT_TRUE(get->body == expected) << "the body differs from the file";

    const auto head = client.Head(c.path);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // HEAD announces the length GET would send, yet carries no body.
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(expected.size()));
    EXPECT_TRUE(head->body.empty());
  }
}

TEST_F(VoiceServer, MissingFilesAndFoldersAreNotFound) {
  VoiceServerProcess server({site().string()});
  httplib::Client client("127.0.0.1", portOf(server.address()));
  // Two missing files, then folders with and without the closing slash. versions.json does lie in
  // /plw/, so a listing of that folder would name it.
  for (const char* path : {"/plw/sounds/soundsXx.zip", "/plw/versions.json.tmp", "/", "/plw", "/plw/", "/plw/sounds/"}) {
    SCOPED_TRACE(path);
    const auto answer = client.Get(path);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    EXPECT_EQ(answer->body.find("versions.json"), std::string::npos) << "a folder was listed";
  }
}

TEST_F(VoiceServer, NoPathReachesAFileOutsideTheFolder) {
  VoiceServerProcess server({site().string()});
  const int port = portOf(server.address());
  for (const char* path : {"/../secret.txt", "/plw/../../secret.txt", "/plw/sounds/../../../secret.txt",
                           "/./../secret.txt", "/%2e%2e/secret.txt", "/plw/%2E%2E/%2e%2e/secret.txt",
                           "/..%2fsecret.txt", "/plw/..%2F..%2Fsecret.txt", "/..\\secret.txt", "//../secret.txt"}) {
    SCOPED_TRACE(path);
    const std::string answer = rawRequest(port, std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    // An empty answer would pass both checks below without proving anything.
    ASSERT_FALSE(answer.empty());
    // Any status but 200 will do, since the paths may be refused in different ways.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), std::string::npos) << answer.substr(0, answer.find('\r'));
    EXPECT_EQ(answer.find(SECRET), std::string::npos);
  }
  // Sent the same way, a path inside the folder is served.
  EXPECT_EQ(rawRequest(port, "GET /plw/versions.json HTTP/1.1\r\nHost: x\r\n\r\n").rfind("HTTP/1.1 200", 0), 0u);
}

TEST_F(VoiceServer, OnlyReadsAndLeavesTheFilesAsTheyAre) {
  VoiceServerProcess server({site().string()});
  const int port = portOf(server.address());
  const std::string before = readFile(site() / "plw/versions.json");
  for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
    SCOPED_TRACE(method);
    // The two-byte body matches its Content-Length, so the request is complete; a server that
    // carried out the PUT would leave "{}" in the file, and the last check would see it.
    const std::string answer = rawRequest(
        port, std::string(method) + " /plw/versions.json HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ(answer.rfind("HTTP/1.1 405", 0), 0u) << answer.substr(0, answer.find('\r'));
    EXPECT_NE(answer.find("Allow: GET, HEAD"), std::string::npos);
  }
  EXPECT_EQ(readFile(site() / "plw/versions.json"), before);
}

TEST_F(VoiceServer, ServesOnAGivenPortAndFailsCleanlyWhenItIsTaken) {
  VoiceServerProcess first({site().string()});
  const int port = portOf(first.address());
  ASSERT_GT(port, 0);

  // The first server still listens on this port, so the second must fail to bind, print no address
  // and exit with 1.
  VoiceServerProcess second({site().string(), "--port", std::to_string(port)});
  EXPECT_TRUE(second.address().empty());
  EXPECT_TRUE(second.endsWithin(END_LIMIT));
  EXPECT_EQ(second.exitStatus(), 1);

  first.signal(SIGTERM);
  // The port is free again only once the first server has ended, so the test stops here if it has
  // not.
  ASSERT_TRUE(first.endsWithin(END_LIMIT));
  VoiceServerProcess again({site().string(), "--port", std::to_string(port)});
  EXPECT_EQ(again.address(), "http://127.0.0.1:" + std::to_string(port) + "/");
}

TEST_F(VoiceServer, RefusesToStartWithoutAFolderToServe) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    int status;
  };
  // Status 2 goes with arguments that are wrong in themselves (70000 is above the highest port,
  // 65535), status 1 with well-formed ones whose folder cannot be served.
  const Case cases[] = {
      {"no folder", {}, 2},
      {"a bad port", {site().string(), "--port", "http"}, 2},
      {"a port out of range", {site().string(), "--port", "70000"}, 2},
      {"a missing folder", {(m_root / "missing").string()}, 1},
      {"a file, not a folder", {(m_root / "secret.txt").string()}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VoiceServerProcess server(c.arguments);
    EXPECT_TRUE(server.address().empty());
    // Comes before exitStatus(), which by itself waits only about a second.
    EXPECT_TRUE(server.endsWithin(END_LIMIT));
    EXPECT_EQ(server.exitStatus(), c.status);
  }
}

TEST_F(VoiceServer, EndsOnSigtermOrSigintEvenWithAnIdleConnectionOpen) {
  // The child is started with SIGINT ignored, and that survives exec, so the SIGINT round passes
  // only if the server installs its own handling.
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signalNumber));
    VoiceServerProcess server({site().string()});
    const int port = portOf(server.address());
    ASSERT_GT(port, 0);
    // A client that connected and sent nothing holds a worker.
    const int idle = connectLoopback(port);
    ASSERT_GE(idle, 0);

    server.signal(signalNumber);
    EXPECT_TRUE(server.endsWithin(END_LIMIT));
    // A server killed by the signal itself would give 128 plus its number, 143 for SIGTERM or 130
    // for SIGINT.
    EXPECT_EQ(server.exitStatus(), 0);
    // Closed only after the checks; an earlier close would release the worker and the stop would
    // no longer be tested against an idle client.
    close(idle);
  }
}

TEST_F(VoiceServer, EndsWhenTheProcessThatStartedItEnds) {
  VoiceServerProcess server({site().string()}, VoiceServerProcess::Parent::MiddleProcess);
  // The address shows that the server is up before its parent is killed.
  ASSERT_FALSE(server.address().empty());
  server.signal(SIGKILL);  // the middle process dies without a word, as a killed script would
  // The middle process closed its copy of the pipe, so end of file here means the server itself
  // has gone. exitStatus() is not asked: it would report the middle process.
  EXPECT_TRUE(server.endsWithin(END_LIMIT));
}

// Needs no fixture, as it reads the folder named by PELLOWIN_VOICE_SITE_DIR and writes nothing
// there.
TEST(VoiceServerOnTheBuiltSite, ServesTheProbeTheVersionsAndAnArchive) {
  const fs::path site = PELLOWIN_VOICE_SITE_DIR;
  VoiceServerProcess server({site.string()});
  ASSERT_FALSE(server.address().empty());
  httplib::Client client("127.0.0.1", portOf(server.address()));

  const auto probe = client.Get("/plw/tulvaskeControl.html");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->status, 200);

  const auto versions = client.Get("/plw/versions.json");
  ASSERT_TRUE(versions);
  EXPECT_EQ(versions->status, 200);
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object, so
  // the check below fails instead of the parse throwing.
  const nlohmann::json object = nlohmann::json::parse(versions->body, nullptr, false);
  EXPECT_TRUE(object.is_object() && object.contains("en"));

  for (const char* code : {"En", "ZhCn", "Bn"}) {
    SCOPED_TRACE(code);
    const std::string path = std::string("/plw/sounds/sounds") + code + ".zip";
    const auto archive = client.Get(path);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->status, 200);
    EXPECT_EQ(archive->get_header_value("Content-Type"), "application/zip");
    EXPECT_TRUE(archive->body == readFile(site / path.substr(1))) << "the archive differs from the file";
  }
}
