/*
 * Drives a private PostgreSQL server through its command-line programs. The constructor finds the
 * server, makes a folder, hands it to the right user, runs initdb and starts the server; the
 * destructor undoes this. Server programs go through RunAsOwner and psql goes straight to Run,
 * which forks and captures the output in a file in that folder. A non-zero exit becomes an
 * exception that carries the captured text.
 */
#include "tests/support/PostgresCluster.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorn_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwner = "postgres";

// The newest server of Debian's packaging; initdb and pg_ctl are not on PATH.
fs::path ServerBin() {
  fs::path newest;
  std::error_code error;
  // With the error code a missing folder gives an empty loop, not an exception, and ends in the
  // message below.
  for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", error)) {
    if (fs::exists(version.path() / "bin" / "initdb") && version.path() > newest) {
      newest = version.path();
    }
  }
  if (newest.empty()) throw std::runtime_error("no PostgreSQL server in /usr/lib/postgresql");
  return newest / "bin";
}

// A file that cannot be opened reads as "". RunAsOwner relies on this when initdb fails, before
// there is a server log.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `argv` with its output in `log`; returns its exit status.
int Run(const std::vector<std::string>& argv, const fs::path& log) {
  // Everything the child needs is made before the fork: after it, only async-signal-safe calls.
  std::vector<char*> args;
  // The pointers refer to the strings in `argv`, which stay alive until the child has called
  // execv.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Truncated on each run, so the file holds only the latest output of that program.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered streams that the
    // child copied from the test process.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal gives -1, which callers treat as a failure like any other non-zero
  // status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

PostgresCluster::PostgresCluster() : _bin(ServerBin()) {
  std::string pattern = (fs::temp_directory_path() / "vorn-pg-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, hence the writable string that becomes
  // `_folder`.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for PostgreSQL");
  _folder = pattern;
  // Has to come before initdb, which under root runs as this user and could not write to a folder
  // owned by root.
  if (geteuid() == 0) {
    const passwd* owner = getpwnam(kOwner);
    if (!owner || chown(_folder.c_str(), owner->pw_uid, owner->pw_gid) != 0) {
      throw std::runtime_error("cannot hand the PostgreSQL folder to the postgres user");
    }
  }
  // The C locale makes sort order the same on every machine. The superuser's name matches the
  // default user of Uri.
  RunAsOwner("initdb", {"-D", (_folder / "data").string(), "-U", kSuperuser, "-A", "trust", "-E",
                        "UTF8", "--locale=C", "--no-sync", "--no-instructions"});
  Start();
}

PostgresCluster::~PostgresCluster() {
  // Stop throws if a test has already stopped the server, and no exception may leave a destructor.
  try {
    Stop();
  } catch (const std::exception&) {
  }
  std::error_code error;
  fs::remove_all(_folder, error);
}

void PostgresCluster::RunAsOwner(const std::string& program,
                                 std::vector<std::string> arguments) const {
  std::vector<std::string> argv;
  // The "--" ends runuser's own options, so that "-D" and the like reach the server program.
  if (geteuid() == 0) argv = {"/usr/sbin/runuser", "-u", kOwner, "--"};
  argv.push_back((_bin / program).string());
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const fs::path log = _folder / (program + ".out");
  if (Run(argv, log) != 0) {
    throw std::runtime_error(program + " failed: " + ReadFile(log) +
                             ReadFile(_folder / "server.log"));
  }
}

// "-w" waits until the server accepts connections, so Sql can be called right after this returns.
void PostgresCluster::Start() {
  // No TCP at all; fsync off, since the cluster is thrown away (a stop still writes everything).
  RunAsOwner("pg_ctl",
             {"-D", (_folder / "data").string(), "-l", (_folder / "server.log").string(), "-o",
              "-k " + _folder.string() + " -c listen_addresses= -c fsync=off", "-w", "start"});
}

// "fast" disconnects open sessions and does not wait for them. The data folder stays, so Start
// brings the same databases back.
void PostgresCluster::Stop() {
  RunAsOwner("pg_ctl", {"-D", (_folder / "data").string(), "-m", "fast", "-w", "stop"});
}

// The host is a folder path, which makes the client library use the Unix socket in it.
std::string PostgresCluster::Uri(const std::string& database, const std::string& user) const {
  return "postgresql:///" + database + "?host=" + _folder.string() + "&user=" + user;
}

std::string PostgresCluster::CreateDatabase() {
  // The counter goes up first, so names run test1, test2 and so on, and a Stop and Start does not
  // reset it.
  const std::string name = "test" + std::to_string(++_databases);
  Sql("postgres", "CREATE DATABASE " + name);
  return name;
}

std::string PostgresCluster::Sql(const std::string& database, const std::string& sql) const {
  const fs::path out = _folder / "psql.out";
  // "-X" keeps a personal psql start-up file from changing the output. Run merges both output
  // streams, so a server notice would appear in the result too.
  if (Run({(_bin / "psql").string(), "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-d",
           Uri(database), "-c", sql},
          out) != 0) {
    throw std::runtime_error("psql failed on " + sql + ": " + ReadFile(out));
  }
  // psql ends its output with a newline; without it a single value compares directly, "1\n"
  // becoming "1".
  std::string text = ReadFile(out);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Built on the first call and destroyed at process exit, which stops the server. If construction
// throws, the next call tries again.
PostgresCluster& SharedPostgresCluster() {
  static PostgresCluster cluster;
  return cluster;
}

bool TestsUsePostgres() {
  // getenv returns null for an unset variable, which must not reach string_view; unset means
  // false.
  const char* store = std::getenv("VORN_TEST_STORE");
  return store && std::string_view(store) == "postgres";
}

}  // namespace vorn_test
