/*
 * Reads and writes whole files, searches folders and runs other programs for the asset build. A
 * file that cannot be opened or written, or a program that fails, ends in an exception, so callers
 * need no checks of their own. Run has a strict order: spawn, close the writing end, drain the
 * pipe, then collect the exit status.
 */
#include "files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lark::assets {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(descriptor, block.data(), block.size())) > 0;) text.append(block.data(), count);
    return text;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a disk that fills up at the last moment still shows in the
    // test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps a program started by another thread from inheriting the writing end,
    // which would delay the end of this output. The copies made by dup2 stay open in the child.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the writing end, the read below would never see the end of the
    // output.
    close(ends[1]);
    // Drained before waiting, since a child that prints more than the pipe holds would block and
    // never exit.
    const std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
    }
    return printed;
}

}  // namespace lark::assets
