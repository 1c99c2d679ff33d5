// libFuzzer's way in. FUZZ_TARGET names the reader, and its seeds are put into the corpus, the first argument.

#include <fstream>

#include "game/game.h"
#include "platform/log.h"
#include "support/fuzz_targets.h"

namespace {

// Null until LLVMFuzzerInitialize has picked a reader. libFuzzer calls that before the first
// input, so the reads do not test for null.
const lark::FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace lark;

    const auto all = FuzzTarget::All();
    const char* name = std::getenv("FUZZ_TARGET");
    const auto named = std::ranges::find(all, name ? name : "", &FuzzTarget::name);
    // An unknown name or a missing corpus argument ends the run here, after the names that can be
    // chosen are printed.
    if (named == all.end() || *argc < 2) {
        for (const FuzzTarget& each : all) fmt::print("{}\n", each.name);
        std::exit(EXIT_FAILURE);
    }
    target = &*named;

    // Never ended, since libFuzzer leaves by `exit`.
    [[maybe_unused]] static const Game* game =
        new Game({.headless = true, .seed = 1, .settings = platform::WithoutNetworkTime()});
    Log::SetPrintedLevel(Log::Level::Fault);
    Game::Start(FuzzTarget::kScene);

    // The first argument may also be a single input to replay, and then no seeds are written.
    // Numbering starts at 1 each time, so another run writes over its seeds instead of adding
    // more.
    if (const std::filesystem::path corpus = (*argv)[1]; is_directory(corpus)) {
        for (int i = 0; const std::string& seed : target->seeds()) {
            std::ofstream(corpus / fmt::format("seed-{}", ++i), std::ios::binary) << seed;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    target->read({reinterpret_cast<const char*>(bytes), size});
    // Whether the reader took the input does not matter, but a logged fault is turned into a
    // crash, since that is what makes libFuzzer stop and keep the input.
    if (lark::Log::FaultCount() > 0) std::abort();
    return 0;
}
