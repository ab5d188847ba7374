// The terminal shows warnings and errors only: info lines go to vorn.log, addresses and the
// leaderboard credential are masked in both, and SDL's and ALSA's own chatter is kept off.
#pragma once

namespace vorn_app::QuietTerminal {

// Quiets the terminal first, so that finding the data folder prints nothing there either, then
// opens vorn.log in that folder and routes the game's and SDL's lines as above.
void SetUpLog();

// On a machine without a sound card, SDL's ALSA driver prints a page of "ALSA lib" lines to
// stderr while it fails; the sound servers are tried instead. A driver the user chose through
// SDL_AUDIODRIVER is kept.
void AvoidAlsaWithoutSoundCard();

}  // namespace vorn_app::QuietTerminal
