// Runs the built server binary the way ./play does: certificate and token from the scripts in
// tools/leaderboard, the token through the environment, a free port read from the first line.
#include "tests/apps/leaderboard-server/TestCertificate.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <thread>

namespace leaderboard_server::testing {
namespace {

const std::string kTools = std::string(VORN_SOURCE_DIR) + "/tools/leaderboard/";

// Collects standard output only, trailing newline included, and ignores the exit status. A pipe
// that cannot be opened gives "".
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  pclose(pipe);
  return output;
}

// The server binary as a child process whose standard output the test reads.
class ServerProcess {
 public:
  ServerProcess(std::vector<std::string> args, const std::string& token) {
    int out[2];
    // On failure _pid and _out stay -1, so the destructor has nothing to kill or close.
    if (pipe(out) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      // Set after the fork, so the token reaches the server without changing the test's own
      // environment.
      setenv("LEADERBOARD_TOKEN", token.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(LEADERBOARD_SERVER_EXE)};
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(LEADERBOARD_SERVER_EXE, argv.data());
      // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from
      // the test process, which would otherwise run or be flushed twice.
      _exit(127);
    }
    // The parent has to drop its copy of the write end, or reading would never meet the end of the
    // output after the child exits.
    close(out[1]);
    _out = out[0];
  }
  ~ServerProcess() {
    // After Terminate has collected the child, its process id may belong to another process, so it
    // must not be signalled again.
    if (_pid > 0 && !_exited) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    if (_out >= 0) close(_out);
  }

  // The first line of output, or "" when none came within ten seconds.
  std::string FirstLine() {
    std::string line;
    // Bytes are read one at a time so that nothing after the line is consumed, and the ten-second
    // wait starts anew for each.
    pollfd ready{_out, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) == 1 && read(_out, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  // The exit status after SIGTERM, or -1 when the process did not end within ten seconds.
  int Terminate() {
    kill(_pid, SIGTERM);
    // 1000 tries with 10 ms between them make the ten seconds. WNOHANG keeps waitpid from
    // blocking, so a hung server cannot hang the test.
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _exited = true;
        // An end by signal also gives -1, so 0 means that the server handled SIGTERM and exited by
        // itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

 private:
  pid_t _pid = -1;
  int _out = -1;
  bool _exited = false;
};

TEST(MainTest, TheTokenScriptMakesTwentyEightBase64Characters) {
  const std::string token = Output(kTools + "make-token");
  EXPECT_TRUE(std::regex_match(token, std::regex("[A-Za-z0-9+/]{28}\n"))) << token;
  // A second run must differ, which a fixed token of the right form would not.
  EXPECT_NE(Output(kTools + "make-token"), token);
}

TEST(MainTest, ServesOnTheAnnouncedPortUntilTerminated) {
  TestCertificate folder;  // only its temporary folder; the script writes the certificate
  ASSERT_EQ(std::system((kTools + "make-cert " + folder.folder.string() + "/made").c_str()), 0);
  // Cuts off the newline that the script prints after the 28 characters.
  const std::string token = Output(kTools + "make-token").substr(0, 28);
  const std::string made = folder.folder.string() + "/made/";

  // Port 0 lets the system pick a free port, so the real number is known only from the announced
  // line.
  ServerProcess server({"--port", "0", "--db", folder.folder.string() + "/lb.db", "--cert",
                        made + "cert.pem", "--key", made + "key.pem"},
                       token);
  const std::string line = server.FirstLine();
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match,
                               std::regex(R"(Listening on https://127\.0\.0\.1:(\d+)/api/users/)")))
      << line;

  // The certificate has to cover both the address and the name. It also serves as its own root,
  // since the client is told to trust that very file.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    httplib::SSLClient client(host, std::stoi(match[1]));
    client.set_ca_cert_path((made + "cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    client.set_default_headers({{"Authorization", token}});
    const auto result = client.Get("/api/users/user.scores");
    ASSERT_TRUE(result) << host << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, "[]");
  }
  EXPECT_EQ(server.Terminate(), 0);
}

TEST(MainTest, FailsWithoutACertificate) {
  TestCertificate folder;
  ServerProcess server({"--port", "0", "--db", folder.folder.string() + "/lb.db", "--cert",
                        folder.folder.string() + "/none.pem", "--key", folder.key.string()},
                       kTools);
  // The server ends without printing, which closes the pipe and gives an empty line.
  EXPECT_EQ(server.FirstLine(), "");
  EXPECT_EQ(server.Terminate(), 1);
}

// A stamp of now in the server's day (UTC+3), as a game would send it.
std::string StampNow() {
  // The system clock counts in UTC, so three hours are added before formatting. Rounding down to
  // whole seconds keeps fractions out of the stamp.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() +
                                                            std::chrono::hours(3));
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", now);
}

// Uploads from eight threads are cut off by SIGKILL, then each acknowledged one is sent again to a
// new server on the same database. An answer of "stored": false proves that the result had
// survived.
TEST(MainTest, AKillDuringABurstOfUploadsLosesNoneThatWasAcknowledged) {
  TestCertificate folder;
  ASSERT_EQ(std::system((kTools + "make-cert " + folder.folder.string() + "/made").c_str()), 0);
  const std::string token = Output(kTools + "make-token").substr(0, 28);
  const std::string made = folder.folder.string() + "/made/";
  const std::vector<std::string> args{
      "--port",          "0",     "--db",           folder.folder.string() + "/lb.db", "--cert",
      made + "cert.pem", "--key", made + "key.pem", "--uploads-per-address",           "100000000"};
  // Used for both runs with the same arguments, so the second opens the database left by the
  // first. Port 0 in the result means that no usable line was announced.
  const auto start = [&] {
    auto server = std::make_unique<ServerProcess>(args, token);
    std::smatch match;
    const std::string line = server->FirstLine();
    EXPECT_TRUE(std::regex_search(line, match, std::regex(R"(:(\d+)/api/users/)"))) << line;
    const int port = match.empty() ? 0 : std::stoi(match[1]);
    return std::pair{std::move(server), port};
  };
  const auto client = [&](int port) {
    auto connection = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    connection->set_ca_cert_path((made + "cert.pem").c_str());
    connection->enable_server_certificate_verification(true);
    connection->set_default_headers({{"Authorization", token}});
    return connection;
  };
  const auto record = [](const std::string& email, const std::string& stamp) {
    // Nothing is escaped here, as the addresses consist of plain letters, digits and a few signs.
    return R"({"Email": ")" + email + R"(", "Score": 7, "PostStamp": ")" + stamp + "\"}";
  };

  // A client still writing to the killed server must see an error, not end the test.
  signal(SIGPIPE, SIG_IGN);
  auto [server, port] = start();
  ASSERT_NE(port, 0);
  const std::string stamp = StampNow();
  // Guards acknowledged while the senders run.
  std::mutex mutex;
  std::vector<std::string> acknowledged;
  std::atomic<bool> killed = false;
  {
    // The threads are joined at the end of this block, so the list can be read without the lock
    // afterwards.
    std::vector<std::jthread> senders;
    for (int s = 0; s < 8; ++s) {
      senders.emplace_back([&, s] {
        const auto sender = client(port);
        for (int i = 0; !killed; ++i) {
          const std::string email = fmt::format("s{}-{}@b.ru", s, i);
          const auto result =
              sender->Post("/api/users/user.create", record(email, stamp), "application/json");
          // Without an answer the result may or may not be stored, so it is not counted.
          if (!result) break;
          if (result->status == 302 && result->body == R"({"stored":true})") {
            std::lock_guard lock(mutex);
            acknowledged.push_back(email);
          }
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The destructor also waits for the process to end, so the old server is gone before the next
    // one opens the database.
    server.reset();  // SIGKILL, mid-burst
    killed = true;
  }
  // Makes sure that the burst really happened; with an empty list the check below would pass
  // without testing anything.
  ASSERT_GT(acknowledged.size(), 20u);

  auto [again, newPort] = start();
  ASSERT_NE(newPort, 0);
  const auto checker = client(newPort);
  for (const std::string& email : acknowledged) {
    const auto result =
        checker->Post("/api/users/user.create", record(email, stamp), "application/json");
    ASSERT_TRUE(result);
    // The resend repeats address, score and stamp exactly, so "stored": true would mean that the
    // server no longer had the result.
    EXPECT_EQ(result->body, R"({"stored":false})") << email << " was acknowledged but lost";
  }
}

}  // namespace
}  // namespace leaderboard_server::testing
