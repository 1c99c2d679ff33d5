#pragma once

#include <optional>

#include "sandbox/backend.h"
#include "sandbox/server.h"
#include "support/scratch_folder.h"

namespace lark {

/// A loopback web server whose every path of up to four steps is answered by one function, on another thread.
class StubServer {
public:
    explicit StubServer(const std::function<sandbox::Response(const sandbox::Request&)>& answer) {
        for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
            for (const char* path : {"/:step", "/:step/:b", "/:step/:b/:c", "/:step/:b/:c/:d"}) {
                backend_.Route(method, path, [answer](const auto& request, auto&) { return answer(request); });
            }
        }
        server_.emplace(backend_);
    }

    std::string Url(const std::string& step = "") const { return server_->address() + '/' + step; }

private:
    ScratchFolder folder_;
    sandbox::Backend backend_{folder_.path(), /*durable=*/false};
    std::optional<sandbox::Server> server_;
};

}  // namespace lark
