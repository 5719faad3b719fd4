#pragma once

// The fuzz table: every reader of outside input, grouped into targets by the kind of
// input. A fuzz input's first byte picks the reader of its target and the rest is that
// reader's input; the corpus replay runs every stored input through every reader of
// its target. A reader only returns: a broken property stops the program (broken()),
// so that the fuzzer keeps the input.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Reader {
    std::string name;
    std::function<void(std::string_view input)> read;
    // Inputs drawn from the tests' fixtures and tables: the seed corpus.
    std::vector<std::string> seeds;
};

struct Target {
    std::string name;
    std::vector<Reader> readers;
};

// Creates what the readers need once per process: the offscreen Qt application (unless
// one exists), a silent log, a private folder for the file readers.
void prepare(int& argc, char** argv);

// Built on first use, after prepare(): the game readers come from the game registry.
const std::vector<Target>& targets();
const Target* target(std::string_view name);

// The reader picked by the first byte (modulo the number of readers) reads the rest.
void run(const Target& target, std::string_view input);

// Lets posted events and deferred deletions run, so that nothing piles up across inputs.
void settle();

[[noreturn]] void broken(const char* property, std::string_view detail);

}  // namespace fuzz
