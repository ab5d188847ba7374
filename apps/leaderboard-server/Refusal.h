// A request the server answers with an error status other than 400 (too large, too many), and
// whether the connection must end with it because the request's body was left unread.
#pragma once

#include <stdexcept>
#include <string>

namespace leaderboard_server {

class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const std::string& reason, bool endsConnection)
      : std::runtime_error(reason), _status(status), _endsConnection(endsConnection) {}

  int Status() const { return _status; }
  bool EndsConnection() const { return _endsConnection; }

 private:
  int _status;
  bool _endsConnection;
};

}  // namespace leaderboard_server
