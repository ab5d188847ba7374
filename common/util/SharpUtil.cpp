/*
 * Collects the methods and members of a registered type by walking its chain of bases, starting
 * with the type itself and moving toward the root. GetMethods passes candidates through Matches,
 * while GetMembers looks at the flags once and then copies whole levels.
 */
#include "common/util/SharpUtil.h"

namespace com::veltorn::common::util {

namespace {

// Needs one flag from each pair: a public instance method passes only when both Public and
// Instance are set.
bool Matches(const engine::meta::MethodInfo& method, BindingFlags flags) {
  const bool isPublic = method.access == engine::meta::Access::Public;
  const bool visible = isPublic ? HasFlag(flags, BindingFlags::Public)
                                : HasFlag(flags, BindingFlags::NonPublic);
  const bool kind = method.isStatic ? HasFlag(flags, BindingFlags::Static)
                                    : HasFlag(flags, BindingFlags::Instance);
  return visible && kind;
}

}  // namespace

std::vector<MethodRef> SharpUtil::GetMethods(const engine::meta::TypeInfo& type, BindingFlags flags) {
  std::vector<MethodRef> methods;
  for (const engine::meta::TypeInfo* level = &type; level; level = level->base()) {
    for (const engine::meta::TypeInfo* declaring = level; declaring; declaring = declaring->base()) {
      for (const auto& method : declaring->DeclaredMethods()) {
        const bool inherited = declaring != level;
        // Private and static methods are listed only at the level that declares them.
        if (inherited && (method.access == engine::meta::Access::Private || method.isStatic)) continue;
        if (Matches(method, flags)) methods.push_back({declaring, &method});
      }
    }
  }
  return methods;
}

std::vector<engine::meta::MemberInfo> SharpUtil::GetMembers(const engine::meta::TypeInfo& type,
                                                            BindingFlags flags) {
  std::vector<engine::meta::MemberInfo> members;
  // Without Instance the result is empty; the other flags do not narrow it.
  if (!HasFlag(flags, BindingFlags::Instance)) return members;
  for (const engine::meta::TypeInfo* level = &type; level; level = level->base()) {
    const auto declared = level->DeclaredMembers();
    members.insert(members.end(), declared.begin(), declared.end());
  }
  return members;
}

}  // namespace com::veltorn::common::util
