#pragma once

// One complete HTTP or HTTPS exchange, synchronous on the calling thread, over libcurl. Failures are
// reported as numbered texts ("7xx ...") in `status` and give empty text. Text is program text
// (UTF-8); a body is decoded from the character set that its page names in a meta tag, or from GBK
// when it names none, as far as it decodes: a byte that does not decode becomes U+FFFD. A post
// text is sent as its GBK bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mm::shell::http {

using ByteSet = std::vector<std::uint8_t>;

// The most body bytes a request keeps; a longer (or endless) body ends the exchange as a read
// failure ("713 读取数据失败!") with the bytes up to the bound. No real page comes near it.
inline constexpr std::size_t max_body_bytes = 16 * 1024 * 1024;

// Request methods by index: 0 GET, 1 POST, 2 HEAD, 3 PUT, 4 OPTIONS, 5 DELETE, 6 TRACE, 7 CONNECT;
// any other index is GET.
std::string_view method_name(int method);

// Out and in/out arguments are pointers; a null pointer means the caller does not want that output.
// `cookies`: name=value pairs joined by "; " to send; receives the merged list when merging.
// `extra_headers`: further request header lines separated by CR LF.
// `timeout_seconds` <= 0 means 30 seconds. It bounds connecting and the whole exchange.
// `post_bytes` takes precedence over `post_text` when not empty.
// Returns the body as program text; empty when the exchange failed before the response headers.
std::string http_request(std::string_view url, int method = 0, std::string_view post_text = {},
                         std::string* cookies = nullptr, std::string* response_cookies = nullptr,
                         std::string_view extra_headers = {}, std::string* response_headers = nullptr,
                         bool no_redirect = false, std::string_view user = {}, std::string_view password = {},
                         std::string_view proxy = {}, std::string_view proxy_user = {},
                         std::string_view proxy_password = {}, int timeout_seconds = 0,
                         std::string* location = nullptr, std::string* status = nullptr,
                         ByteSet* response_body = nullptr, bool merge_cookies = true,
                         bool add_default_headers = true, const ByteSet& post_bytes = {},
                         bool capitalize_header_names = true);

// The text between the first `left` at or after the 1-based byte position `start` (below 1 counts
// as 1) and the first following `right`; empty when either is missing. In both markers "#引号"
// stands for a double quote. `ignore_case` folds ASCII letters only.
std::string extract_between_markers(std::string_view text, std::string_view left, std::string_view right,
                                    int start = 1, bool ignore_case = false);

}  // namespace mm::shell::http
