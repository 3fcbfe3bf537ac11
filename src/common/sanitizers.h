#pragma once

// MM_ADDRESS_SANITIZER is 1 in a build that the address sanitizer checks (gcc says so with
// __SANITIZE_ADDRESS__, clang with __has_feature), else 0.

#if defined(__SANITIZE_ADDRESS__)
#define MM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MM_ADDRESS_SANITIZER 1
#endif
#endif

#if !defined(MM_ADDRESS_SANITIZER)
#define MM_ADDRESS_SANITIZER 0
#endif
