#pragma once

#include <filesystem>

namespace lark::tool {

/// What the designer asks of a content file.
struct ContentJobs {
    /// Conversations of the older form become today's.
    bool updateConversations = false;
    /// Tasks are numbered in their order from 0, and named after their art.
    bool numberTasks = false;
    /// Every line of every conversation gets the neutral pose.
    bool neutralPoses = false;
};

/// The subcommand: does the jobs on a copy of a content file. The file itself is never changed.
int FixContent(const std::filesystem::path& source, const std::filesystem::path& copy, ContentJobs jobs);

}  // namespace lark::tool
