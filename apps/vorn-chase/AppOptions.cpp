/*
 * Declares the game's command-line options with CLI11, binding nearly all of them straight to
 * fields of one options struct that parsing then fills. Rules between options are attached as they
 * are declared, so parsing rejects bad combinations by throwing. Two matters wait until the values
 * are in: the either-or rule for scripts and turning the autoplay word into a bot skill.
 */
#include "apps/vorn-chase/AppOptions.h"

#include <CLI/CLI.hpp>
#include <string>

#include "engine/platform/BuildVersion.h"

namespace vorn_app {

std::variant<AppOptions, int> ParseOptions(int argc, char** argv) {
  AppOptions options;
  CLI::App cli{"Vorn Chase: an endless chase through the city.", "vorn-chase"};
  const std::string version = "vorn-chase " + std::string(engine::BuildVersion());
  cli.set_version_flag("--version", version, "Print the version and exit");
  cli.add_option("--data-dir", options.dataDir, "Folder for the save, preferences and log");
  cli.add_option("--content", options.contentDir, "The game's content/resources folder")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "Seed of the random draws, for a repeatable run");
  // The check covers only a value that was given, so the default of -1 still means no limit. Both
  // modes without a window need this option, so they cannot run endlessly.
  auto* frames = cli.add_option("--frames", options.frames, "Frames to run, then quit")
                     ->check(CLI::PositiveNumber);
  cli.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s step")
      ->needs(frames);
  auto* screenshot = cli.add_option("--screenshot", options.screenshot,
                                    "Draw offscreen and write the last frame to this PNG file")
                         ->needs(frames);
  // Set here because the screenshot option does not exist yet when the headless flag is declared.
  cli.get_option("--headless")->excludes(screenshot);
  auto* script =
      cli.add_option("--script", options.script,
                     "Headless or screenshot input: a script of timed touches, keys and clicks")
          ->check(CLI::ExistingFile);
  // Stays empty both without the option and with a bare --autoplay, so the option's count tells
  // them apart after parsing.
  std::string autoplay;
  auto* autoplayOption =
      cli.add_option("--autoplay", autoplay,
                     "Headless input: a bot that plays the run; 'full' (the default) plays as "
                     "well as it can, 'novice' as a new player: a quarter of a second late and "
                     "now and then steering the wrong way")
          ->expected(0, 1)
          ->check(CLI::IsMember({"full", "novice"}))
          ->needs("--headless")
          ->excludes(script);
  auto* trace =
      cli.add_option("--trace", options.trace, "Write the run's state as JSON lines to this file")
          ->excludes(screenshot);
  cli.add_option("--trace-every", options.traceEvery, "Frames between two trace entries")
      ->check(CLI::PositiveNumber)
      ->needs(trace);
  cli.add_flag("--fps", options.showFrameTime,
               "Show the frame time at the top left of the window (F3 shows or hides it)");
  cli.add_flag("--dialog-harness", options.dialogHarness,
               "Developer tool: open the dialog test scene, where space starts a dialog");
  cli.add_flag("--dev", options.dev,
               "Developer mode: F12 opens the live tuning inspector; its saved tuning is loaded");
  // needs() would demand both modes, so the script's either-or rule is thrown by hand, inside the
  // try to end like CLI11's own errors.
  try {
    cli.parse(argc, argv);
    // A window's input is the player's own.
    if (options.script && !options.headless && !options.screenshot)
      throw CLI::RequiresError("--script", "--headless or --screenshot");
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive here as exceptions; exit prints their text and returns
    // 0.
    return cli.exit(error);
  }
  if (autoplayOption->count() > 0)
    options.autoplay = BotSkill::Named(autoplay.empty() ? "full" : autoplay);
  return options;
}

}  // namespace vorn_app
