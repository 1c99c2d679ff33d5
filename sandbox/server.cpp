#include "sandbox/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/http.h"
#include "sandbox/backend.h"

namespace lark::sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr size_t kThreads = 8;

/// The body is read here because httplib by itself refuses a form of over 8 KB, which a saved game exceeds.
Request Translate(const httplib::Request& in, std::string body) {
    Request request{.method = in.method, .path = in.target.substr(0, in.target.find('?')), .body = std::move(body)};
    for (auto [name, value] : std::vector<std::pair<std::string, std::string>>(in.headers.begin(), in.headers.end())) {
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        request.headers[name] = value;
    }
    httplib::Params parameters = in.params;
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(request.body, parameters);
    }
    request.parameters.insert(parameters.begin(), parameters.end());
    return request;
}

void Send(const Response& response, httplib::Response& out) {
    out.status = response.status;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);
    if (!response.stalls) return out.set_content(response.body, response.contentType);

    out.set_header(platform::Http::kStalledHeader, "true");
    out.set_chunked_content_provider(response.contentType, [](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
        return sink.is_writable();
    });
}

void RouteEverything(httplib::Server& http, Backend& backend) {
    using HandlerResponse = httplib::Server::HandlerResponse;
    http.set_pre_routing_handler([&backend](const httplib::Request& in, httplib::Response& out) {
        const bool hasBody = in.get_header_value<uint64_t>("Content-Length") > 0 || in.has_header("Transfer-Encoding");
        if (hasBody) return HandlerResponse::Unhandled;
        Send(backend.Answer(Translate(in, "")), out);
        return HandlerResponse::Handled;
    });

    const auto withBody = [&backend](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& read) {
        if (in.is_multipart_form_data()) return Send(Response::Error(415, "No call takes a multipart body"), out);
        std::string body;
        const bool whole =
            read([&](const char* bytes, size_t size) { return body.append(bytes, size).size() <= kMaxBodyBytes; });
        Send(whole ? backend.Answer(Translate(in, std::move(body))) : Response::Error(413, "Unreadable body"), out);
    };
    http.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
}

}  // namespace

Server::Server(Backend& backend, int port) : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_tcp_nodelay(true).set_keep_alive_max_count(1);
    Bind(port);
    listener_ = std::thread([this, &backend] {
        RouteEverything(*http_, backend);
        http_->listen_after_bind();
        ended_ = true;
    });
}

void Server::Bind(int port) {
    // httplib's own options would let two sandboxes share a port.
    int listening = -1;
    http_->set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int bound = port == 0 ? http_->bind_to_any_port(kHost) : http_->bind_to_port(kHost, port) ? port : -1;
    http_->set_socket_options(nullptr);
    if (bound < 0) throw std::runtime_error(fmt::format("The sandbox cannot listen on port {}", port));

    // With its queue of five, a burst of calls would have to wait a second for the retry.
    listen(listening, SOMAXCONN);
    address_ = fmt::format("http://{}:{}", kHost, bound);
}

Server::~Server() {
    // `stop` does nothing until the listener runs.
    while (!http_->is_running() && !ended_) std::this_thread::yield();
    http_->stop();
    listener_.join();
}

}  // namespace lark::sandbox
