#pragma once

// Turning a typed name into a file name, and writing a file so that a failure never leaves a
// damaged or empty file behind.

#include "common/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mm::shell {

// Whether the name can be used as a plain file name on both Windows and Linux, or a short Chinese
// reason why not. The name is the file name without its extension, which is added afterwards;
// `extension_bytes` is that extension's length, counted against the 255-byte limit.
common::Result<> check_file_name(std::string_view name, std::size_t extension_bytes = 0);

// Writes the bytes as the whole content of the file: first into a new temporary file beside it,
// flushed to the disk, then renamed over it, and the folder flushed too, so that the file is there
// after a power cut once this returns. On failure no temporary file is left, the reason is in
// Chinese, and the file is as it was, unless only the flush of the folder after the rename failed:
// then it may hold the new bytes, not yet safe on the disk. Stale temporary files of earlier saves
// into the folder are removed first. No descriptor is left open, nor inherited by a program
// started meanwhile.
common::Result<> write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// Removes from the folder the temporary files that a killed save left behind: regular files named
// ".mm-save-<digits>.tmp" last written more than five minutes ago (a save in progress, of this or
// another running program, is younger). Nothing else is touched; failures are ignored.
void remove_stale_temporary_files(const std::filesystem::path& folder);

// The path as UTF-8 text, for messages.
std::string path_text(const std::filesystem::path& path);

// A UTF-8 text as a path.
std::filesystem::path text_path(std::string_view text);

}  // namespace mm::shell
