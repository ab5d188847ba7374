# Sourced by the web scripts: where the web toolchain's cache and libraries live (outside the
# work tree, so every worktree and checkout shares one build; CMakePresets.json names the same
# folder), and the settings Debian's emscripten needs under this node.
VORN_WEB_CACHE="$HOME/.cache/vorn-web"
export EM_CONFIG="$VORN_WEB_CACHE/emscripten.cfg"
# Debian's node does not search Debian's node modules, which emscripten's JS passes use.
export NODE_PATH=/usr/share/nodejs
VORN_WEB_PREFIX="$VORN_WEB_CACHE/prefix"
