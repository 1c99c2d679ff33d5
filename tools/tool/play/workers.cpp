#include "tool/play/workers.h"

#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

struct Worker {
    pid_t process;
    std::FILE* lines;
};

Worker StartWorker(const std::function<bool(std::FILE*)>& work) {
    int ends[2];
    std::fflush(nullptr);
    const pid_t process = pipe(ends) == 0 ? fork() : -1;
    if (process < 0) throw Failure("cannot start a job: {}", std::strerror(errno));
    if (process == 0) {
        close(ends[0]);
        // The child leaves the statics that it was born with alone: threads of the parent's are not its own.
        const bool done = work(fdopen(ends[1], "w"));
        std::fflush(nullptr);
        std::_Exit(done ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    return {process, fdopen(ends[0], "r")};
}

/// False at the worker's end.
bool PassOnLine(const Worker& worker) {
    int letter = 0;
    while (letter != '\n' && (letter = std::fgetc(worker.lines)) != EOF) std::putchar(letter);
    std::fflush(stdout);
    return letter != EOF;
}

bool Succeeded(const Worker& worker) {
    std::fclose(worker.lines);
    int status = 0;
    if (waitpid(worker.process, &status, 0) < 0) return false;
    if (WIFSIGNALED(status)) Log::Error("A job crashed: {}", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

bool RunWorkers(int count, const std::function<bool(int index, std::FILE* lines)>& work) {
    std::vector<Worker> workers;
    for (int index = 0; index < count; ++index) workers.push_back(StartWorker(std::bind_front(work, index)));

    // Counting, and not `any_of` or `all_of`, since every worker must have its turn.
    while (std::ranges::count_if(workers, PassOnLine) > 0) {
    }
    return std::ranges::count_if(workers, Succeeded) == count;
}

}  // namespace lark::tool
