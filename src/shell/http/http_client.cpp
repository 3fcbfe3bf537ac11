#include "shell/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "common/encoding.h"
#include "common/text.h"
#include "shell/http/header_texts.h"
#include "shell/regex/regex_matcher.h"

namespace mm::shell::http {

namespace {

using common::crlf;

constexpr std::array<std::string_view, 8> method_names = {
    "GET",
    "POST",
    "HEAD",
    "PUT",
    "OPTIONS",
    "DELETE",
    "TRACE",
    "CONNECT",
};
// These are positions in method_names, so reordering that table means changing them as well.
constexpr int method_post = 1;
constexpr int method_head = 2;
constexpr int method_put = 3;

// A default line is added when its search text occurs nowhere in the caller's headers. The line
// carries its own CR LF because it is appended as it stands.
struct DefaultHeader {
    std::string_view search_text;
    std::string_view line;
    bool post_only;
};

constexpr std::array<DefaultHeader, 6> default_headers = {{
    {"User-Agent: ", "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n", false},
    {"Accept: ", "Accept: text/html, application/xhtml+xml, */*\r\n", false},
    {"Accept-Encoding: ", "Accept-Encoding: identity\r\n", false},
    {"Accept-Language: ", "Accept-Language: zh-cn\r\n", false},
    {"Content-Type:", "Content-Type: application/x-www-form-urlencoded\r\n", true},
    {"Cache-Control: ", "Cache-Control: no-cache\r\n", false},
}};

constexpr std::string_view failure_unsupported = "700 当前系统不支持WinHttp服务!";
constexpr std::string_view failure_url = "701 解析URL地址失败!";
constexpr std::string_view failure_session = "702 创建WinHttp会话失败!";
constexpr std::string_view failure_connection = "703 创建WinHttp连接失败!";
constexpr std::string_view failure_request = "704 创建WinHttp请求失败!";
constexpr std::string_view failure_timeouts = "705 设置超时时间失败!";
constexpr std::string_view failure_credentials = "707 设置代理凭证失败!";
constexpr std::string_view failure_redirects = "709 重定向设置失败!";
constexpr std::string_view failure_headers = "710 设置协议头失败!";
constexpr std::string_view failure_send = "711 发送请求失败!";
constexpr std::string_view failure_no_response = "712 服务器未响应!";
constexpr std::string_view failure_read = "713 读取数据失败!";

constexpr std::string_view charset_pattern = "<meta.+?charset=[^\\w]?([-\\w]+)";
constexpr int charset_window = 1024;
// How a page that names no character set is read.
constexpr std::string_view default_charset = "GBK";
constexpr int default_timeout_seconds = 30;
constexpr long max_redirects = 10;
// The most response header bytes kept; more ends the exchange as a response that never came.
constexpr std::size_t max_header_bytes = 1024 * 1024;

bool contains_ignoring_case(std::string_view text, std::string_view what)
{
    return common::find_text(common::to_upper_ascii(text), common::to_upper_ascii(what)) > 0;
}

// libcurl's process-wide set-up, done once; false when it failed.
bool curl_ready()
{
    // The static is initialised on the first call only, and later calls return the same result, so
    // a failed set-up is not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct UrlParts {
    std::unique_ptr<CURLU, UrlDeleter> handle;
    bool https = false;
};

// Accepts http and https addresses with a host; nothing else.
bool split_url(std::string_view url, UrlParts& parts)
{
    parts.handle.reset(curl_url());
    if (!parts.handle)
        return false;
    std::string text(url);
    if (curl_url_set(parts.handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool ok = curl_url_get(parts.handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && curl_url_get(parts.handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    std::string scheme_text = ok && scheme ? common::to_upper_ascii(scheme) : std::string();
    ok = ok && host && *host != '\0' && (scheme_text == "HTTP" || scheme_text == "HTTPS");
    parts.https = scheme_text == "HTTPS";
    curl_free(scheme);
    curl_free(host);
    return ok;
}

// The request header block: extra lines, the defaults it lacks, capitalised names, the cookies.
std::string request_header_text(std::string_view extra_headers, int method, std::string_view cookies,
                                bool add_default_headers, bool capitalize_header_names)
{
    std::string headers;
    if (!extra_headers.empty())
        headers = common::concat({extra_headers, crlf});
    if (add_default_headers) {
        // The defaults are compared with this copy of the caller's lines, so a default appended in
        // the loop cannot hide a later one.
        std::string given = headers;
        for (const DefaultHeader& header : default_headers) {
            if (header.post_only && method != method_post)
                continue;
            if (!contains_ignoring_case(given, header.search_text))
                headers.append(header.line);
        }
    }
    // This also drops lines without a colon and the final line end, which is why the cookie line
    // added below begins with its own CR LF. If names are not capitalised, that leaves a blank
    // line, which header_list skips.
    if (capitalize_header_names)
        headers = capitalize_header_lines(headers);
    if (common::find_text(headers, "Connection") > 0 && header_value(headers, "Connection") == "keep-alive")
        headers = common::replace_text(headers, "Connection: keep-alive\r\n", "");
    // A Cookie line among the extra headers takes precedence over the cookies argument. The
    // argument may itself already start with "Cookie:", in which case no second prefix is added.
    if (!contains_ignoring_case(headers, "Cookie:") && !cookies.empty()) {
        if (contains_ignoring_case(cookies, "Cookie:"))
            headers.append(common::concat({crlf, cookies, crlf}));
        else
            headers.append(common::concat({"\r\nCookie: ", cookies, crlf}));
    }
    return headers;
}

// The header block as libcurl's list. Lines holding a lone CR or LF are dropped (they would split
// into further header lines on the wire). A line with an empty value is sent as such ("Name;" in
// libcurl's notation). Headers libcurl would add by itself are suppressed unless the block has them.
bool header_list(std::string_view headers, std::unique_ptr<curl_slist, ListDeleter>& list)
{
    // Appending to a non-empty list returns the same head pointer. Ownership is therefore released
    // before the reset, which would otherwise free the list still in use. When appending fails,
    // the old list stays owned and is freed as usual.
    auto append = [&list](const std::string& line) {
        curl_slist* grown = curl_slist_append(list.get(), line.c_str());
        if (!grown)
            return false;
        static_cast<void>(list.release());
        list.reset(grown);
        return true;
    };
    for (const std::string& line : common::split_text(headers, crlf)) {
        // A NUL is refused as well because the line is passed on as a C string and would be cut
        // short there.
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos || line.find('\0') != std::string::npos)
            continue;
        int colon = common::find_text(line, ":");
        // The 1-based colon position is also the 0-based index just after the colon. For "X-Test:"
        // it is 7, the rest is empty, and "X-Test;" is sent to the list.
        bool empty_value = colon > 1 && common::trim_blanks(line.substr(static_cast<std::size_t>(colon))).empty();
        if (!append(empty_value ? common::concat({common::left_text(line, colon - 1), ";"}) : line))
            return false;
    }
    // In libcurl's notation a name with a colon and no value removes that header from the request.
    for (std::string_view own : {"Accept:", "Expect:", "Content-Type:"}) {
        if (!contains_ignoring_case(headers, own) && !append(std::string(own)))
            return false;
    }
    return true;
}

// What the transfer saw; headers and body belong to the last request sent (redirects restart them).
struct Exchange {
    bool request_started = false;
    bool headers_complete = false;
    std::string raw_headers;
    std::string body;
};

// The callbacks below run inside libcurl, which is C: no exception may leave them. Returning fewer
// bytes than given makes libcurl end the transfer with a write error.

int on_request_start(void* user, char*, char*, int, int) noexcept
{
    auto* exchange = static_cast<Exchange*>(user);
    exchange->request_started = true;
    exchange->headers_complete = false;
    exchange->raw_headers.clear();
    exchange->body.clear();
    return CURL_PREREQFUNC_OK;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) noexcept
{
    auto* exchange = static_cast<Exchange*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new response (an interim one or the next hop) replaces what came before.
        exchange->raw_headers.clear();
        exchange->headers_complete = false;
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    if (exchange->raw_headers.size() + line.size() + crlf.size() > max_header_bytes)
        return 0;
    try {
        exchange->raw_headers.append(line);
        exchange->raw_headers.append(crlf);
    } catch (...) {
        return 0;
    }
    if (line.empty())
        exchange->headers_complete = true;
    return size * count;
}

// Keeps at most max_body_bytes; what does not fit ends the transfer.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) noexcept
{
    auto* exchange = static_cast<Exchange*>(user);
    const std::size_t given = size * count;
    const std::size_t room = max_body_bytes - exchange->body.size();
    try {
        exchange->body.append(data, std::min(given, room));
    } catch (...) {
        return 0;
    }
    return given <= room ? given : 0;
}

// Text read as GBK, as far as it decodes. Text that is not wholly GBK but is wholly UTF-8 is kept
// as it is: a page in UTF-8 that names no character set.
std::string read_as_gbk(std::string_view bytes)
{
    const std::optional<common::DecodedText> decoded = common::decode_charset(bytes, default_charset);
    if (!decoded || (decoded->undecoded_bytes > 0 && common::is_utf8(bytes)))
        return common::valid_utf8(bytes);
    return decoded->text;
}

// The body as program text: up to its first zero byte read as GBK when the page names no character
// set, GBK or GB2312 (or one the converter does not know); else all of it decoded from the named
// set, up to the first zero character.
std::string body_text(std::string_view body, std::string_view charset)
{
    const std::string before_nul = common::text_before_nul(body);
    const std::string name = common::to_upper_ascii(charset);
    if (name.empty() || name == "GBK" || name == "GB2312")
        return read_as_gbk(before_nul);
    std::optional<common::DecodedText> decoded = common::decode_charset(body, charset);
    if (!decoded)
        return read_as_gbk(before_nul);
    common::cut_at_nul(decoded->text);
    return std::move(decoded->text);
}

}  // namespace

std::string_view method_name(int method)
{
    if (method < 0 || method >= static_cast<int>(method_names.size()))
        return method_names[0];
    return method_names[static_cast<std::size_t>(method)];
}

std::string http_request(std::string_view url, int method, std::string_view post_text, std::string* cookies,
                         std::string* response_cookies, std::string_view extra_headers, std::string* response_headers,
                         bool no_redirect, std::string_view user, std::string_view password, std::string_view proxy,
                         std::string_view proxy_user, std::string_view proxy_password, int timeout_seconds,
                         std::string* location, std::string* status, ByteSet* response_body, bool merge_cookies,
                         bool add_default_headers, const ByteSet& post_bytes, bool capitalize_header_names)
{
    auto fail = [status](std::string_view message) {
        if (status)
            *status = std::string(message);
        return std::string();
    };
    if (method < 0 || method >= static_cast<int>(method_names.size()))
        method = 0;
    regex::RegexMatcher matcher;
    if (!curl_ready()) {
        return fail(failure_unsupported);
    }
    UrlParts parts;
    if (!split_url(url, parts)) {
        return fail(failure_url);
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return fail(failure_session);
    }
    CURL* h = curl.get();
    auto set = [h](CURLoption option, auto value) { return curl_easy_setopt(h, option, value) == CURLE_OK; };

    // No proxy unless one is named: an empty proxy text also keeps libcurl off the environment's.
    std::string proxy_text(proxy);
    const char* protocols = "http,https";
    // Redirects may not leave https for plain http.
    const char* redirect_protocols = parts.https ? "https" : "http,https";
    if (!set(CURLOPT_PROXY, proxy_text.c_str()) || !set(CURLOPT_NOSIGNAL, 1L) || !set(CURLOPT_PROTOCOLS_STR, protocols) || !set(CURLOPT_REDIR_PROTOCOLS_STR, redirect_protocols) || !set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1))) {
        return fail(failure_session);
    }
    long seconds = timeout_seconds > 0 ? timeout_seconds : default_timeout_seconds;
    if (!set(CURLOPT_CONNECTTIMEOUT, seconds) || !set(CURLOPT_TIMEOUT, seconds)) {
        return fail(failure_timeouts);
    }
    if (!set(CURLOPT_CURLU, parts.handle.get())) {
        return fail(failure_connection);
    }

    // The text is sent as its GBK bytes.
    ByteSet text_bytes;
    const ByteSet* body = &post_bytes;
    if (post_bytes.empty()) {
        const std::string gbk = common::gbk_bytes(post_text);
        text_bytes.assign(gbk.begin(), gbk.end());
        body = &text_bytes;
    }
    bool request_ok = true;
    bool sends_body = method == method_post || method == method_put || (!body->empty() && method != method_head);
    if (method == method_head) {
        request_ok = set(CURLOPT_NOBODY, 1L);
    } else if (sends_body) {
        request_ok = set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size())) && set(CURLOPT_POSTFIELDS, body->empty() ? "" : reinterpret_cast<const char*>(body->data()));
        if (method != method_post) {
            request_ok = request_ok && set(CURLOPT_CUSTOMREQUEST, method_names[static_cast<std::size_t>(method)].data());
        }
    } else if (method != 0) {
        request_ok = set(CURLOPT_CUSTOMREQUEST, method_names[static_cast<std::size_t>(method)].data());
    } else {
        request_ok = set(CURLOPT_HTTPGET, 1L);
    }
    if (!request_ok) {
        return fail(failure_request);
    }

    std::string user_text(user);
    std::string password_text(password);
    if (!user.empty() && !password.empty() && (!set(CURLOPT_HTTPAUTH, static_cast<unsigned long>(CURLAUTH_BASIC)) || !set(CURLOPT_USERNAME, user_text.c_str()) || !set(CURLOPT_PASSWORD, password_text.c_str()))) {
        return fail(failure_credentials);
    }
    std::string proxy_user_text(proxy_user);
    std::string proxy_password_text(proxy_password);
    if (!proxy_user.empty() && !proxy_password.empty() && (!set(CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_BASIC)) || !set(CURLOPT_PROXYUSERNAME, proxy_user_text.c_str()) || !set(CURLOPT_PROXYPASSWORD, proxy_password_text.c_str()))) {
        return fail(failure_credentials);
    }
    // The cookies to send go in the header block only; libcurl's own cookie store is never switched
    // on, so nothing can fail here.
    if (!set(CURLOPT_FOLLOWLOCATION, no_redirect ? 0L : 1L) || !set(CURLOPT_MAXREDIRS, max_redirects)) {
        return fail(failure_redirects);
    }

    std::string sent_cookies = cookies ? *cookies : std::string();
    std::string headers = request_header_text(extra_headers, method, sent_cookies, add_default_headers, capitalize_header_names);
    std::unique_ptr<curl_slist, ListDeleter> list;
    if (!header_list(headers, list) || !set(CURLOPT_HTTPHEADER, list.get())) {
        return fail(failure_headers);
    }

    Exchange exchange;
    if (!set(CURLOPT_PREREQFUNCTION, &on_request_start) || !set(CURLOPT_PREREQDATA, &exchange) || !set(CURLOPT_HEADERFUNCTION, &on_header) || !set(CURLOPT_HEADERDATA, &exchange) || !set(CURLOPT_WRITEFUNCTION, &on_body) || !set(CURLOPT_WRITEDATA, &exchange)) {
        return fail(failure_send);
    }

    CURLcode result = curl_easy_perform(h);
    bool read_failed = false;
    if (result != CURLE_OK) {
        if (!exchange.headers_complete) {
            bool sent = exchange.request_started && result != CURLE_SEND_ERROR;
            return fail(sent ? failure_no_response : failure_send);
        }
        // The response began but its body broke off: what was read is still handed back.
        read_failed = true;
        fail(failure_read);
    }
    if (exchange.raw_headers.empty())
        return {};

    const std::string& raw = exchange.raw_headers;
    if (response_headers)
        *response_headers = raw;
    // A broken-off body keeps its failure text instead of the status line.
    if (status && !read_failed) {
        int end = common::find_text(raw, crlf, 10);
        *status = end < 0 ? common::middle_text(raw, 10, static_cast<int>(raw.size()))
                          : common::middle_text(raw, 10, end - 10);
    }

    std::string set_cookies = response_cookies ? *response_cookies : std::string();
    for (const std::string& line : common::split_text(raw, crlf)) {
        if (text_before_marker(line, ": ") == "Set-Cookie") {
            std::string cookie = common::find_text(line, ";") > 0
                ? extract_between_markers(line, "Set-Cookie:", ";")
                : common::right_text(line, static_cast<int>(line.size()) - 11);
            set_cookies.append(common::trim_blanks(cookie));
            set_cookies.append("; ");
        }
        if (location && line.size() >= 10 && common::to_upper_ascii(line.substr(0, 10)) == "LOCATION: ")
            *location = line.substr(10);
    }
    if (std::string_view(set_cookies).ends_with("; "))
        set_cookies.resize(set_cookies.size() - 2);
    if (merge_cookies && !sent_cookies.empty()) {
        std::string merged = sent_cookies;
        merge_cookie_lists(merged, set_cookies);
        set_cookies = merged;
        if (cookies)
            *cookies = merged;
    }
    if (response_cookies)
        *response_cookies = set_cookies;

    if (response_body)
        response_body->assign(exchange.body.begin(), exchange.body.end());
    // The charset is looked for in the first bytes of the body before any zero byte.
    std::string charset;
    if (matcher.execute(charset_pattern, common::left_text(common::text_before_nul(exchange.body), charset_window)))
        charset = matcher.submatch_text(1, 1);
    return body_text(exchange.body, charset);
}

std::string extract_between_markers(std::string_view text, std::string_view left, std::string_view right, int start,
                                    bool ignore_case)
{
    std::string left_marker = common::replace_text(left, "#引号", "\"");
    std::string right_marker = common::replace_text(right, "#引号", "\"");
    std::string haystack(text);
    // Positions are found in the folded copy but the result is cut from the original text, so its
    // case is kept. This relies on the folding leaving every byte in its place.
    if (ignore_case) {
        haystack = common::to_upper_ascii(haystack);
        left_marker = common::to_upper_ascii(left_marker);
        right_marker = common::to_upper_ascii(right_marker);
    }
    int from = common::find_text(haystack, left_marker, start < 1 ? 1 : start);
    if (from < 0)
        return {};
    int inner = from + static_cast<int>(left_marker.size());
    // The search for the right marker starts after the left one, so both may be the same text. In
    // "x[ab]" the left marker is at 2, the inner text starts at 3, the right marker is at 5, and 2
    // characters are returned.
    int to = common::find_text(haystack, right_marker, inner);
    if (to < 0)
        return {};
    return common::middle_text(text, inner, to - inner);
}

}  // namespace mm::shell::http
