// What every HTTP back end refuses to send, and how it names a failure in the log, so that the
// desktop's and the browser's back ends treat a request alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace engine {

bool HasHeader(const HttpRequest& request, std::string_view name);
// Why the request cannot be sent as it is; empty when it can.
std::string ProblemWith(const HttpRequest& request);
// A failure's words for the log ("timed out"); empty for None.
std::string_view Summary(HttpFailure failure);

}  // namespace engine
