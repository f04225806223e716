#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marola {

// Writes `bytes` under `name` so that it is either the new file whole or the
// file it was: a temporary file in the same folder, written, flushed to disk
// and renamed over the name. A fault in words when it fails (the temporary
// file is then removed and the name is left as it was).
//
// A name that is a symbolic link to a regular file is written through: the
// file it leads to is replaced (keeping its permissions) and the link stays.
// A link that leads to no file, round in a loop, or into a folder that cannot
// be written is refused as such and left as it is; it is never replaced by a
// file of its own.
//
// The program's data files, the table command's output and the tools' files
// are all written through here.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes);

// The same, and a SIGTERM, SIGINT or SIGHUP that comes while the temporary
// file exists removes it before the signal takes its course (the action
// there was before, run as if the write had not been under way; a signal
// that was ignored stays ignored). For a program's one writer at a time:
// the file's name is held where the signal handler finds it.
enum class OnSignal : std::uint8_t { leaveTemporary, removeTemporary };
std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes,
                                               OnSignal onSignal);

}  // namespace marola
