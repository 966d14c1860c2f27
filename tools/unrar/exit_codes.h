// Exit codes, after the classic unrar ones so scripts read them alike.
// 16 is never used: the program keeps it for a job the user stopped.
#pragma once

namespace ostrel::unrar {

inline constexpr int kExitOk = 0;
inline constexpr int kExitDamaged = 3;       // unreadable headers or data, CRC errors
inline constexpr int kExitWrite = 5;         // writing the output failed (disk full, ...)
inline constexpr int kExitOpen = 6;          // the archive cannot be opened
inline constexpr int kExitUsage = 7;         // bad command line
inline constexpr int kExitCreate = 9;        // the output cannot be created
inline constexpr int kExitNoSuchEntry = 10;  // nothing matches the named entry
inline constexpr int kExitEncrypted = 11;    // a password would be needed

}  // namespace ostrel::unrar
