// How deep a document or an object graph may nest. The readers and the serializer recurse once
// per level, so deeper input is refused with an error instead of running out of stack; no real
// scene, template, settings file or stored object comes near it.
#pragma once

namespace engine::meta {

inline constexpr int kMaxNestingDepth = 256;

}  // namespace engine::meta
