// The application folder and the one resolver every data path goes through: the game builds paths with
// backslashes and in mixed letter case, the disk holds one spelling of each folder and file.
//
// ResolvePath: backslashes and repeated separators become one slash, and each component is matched without regard to
// letter case against a cached listing of its folder, the exact spelling first.
#pragma once

#include <string>

namespace platform {

// The absolute current directory at the first call (or as set), without a trailing separator.
const std::string& AppFolder();
// Sets the application folder (tests give each case its own); a trailing separator is dropped.
void SetAppFolder(const std::string& folder);

// Turns "\" into "/", collapses repeated separators and matches each component against its folder's
// listing without regard to ASCII letter case: an exact match first, else the first in sorted order.
// From the first component that does not exist on, the path keeps its own spelling (a new file).
std::string ResolvePath(const std::string& path);
// Whether the resolved path names an existing regular file.
bool FileExists(const std::string& path);
// Whether the resolved path names an existing folder.
bool FolderExists(const std::string& path);
// A path as messages show it: as the system writes it (resolved as above, so "/" between its parts
// and each part spelled as on disk), and as text the game's boxes draw (SystemNameText).
std::string ShownPath(const std::string& path);
// The last component of a path built either way ("\QLR\SCR\K10.BMP" -> "K10.BMP").
std::string FileNamePart(const std::string& path);

// Drops the cached folder listings; the file writers call it after every change.
void ForgetFolderListings();
// Counts the calls of ForgetFolderListings and SetAppFolder: while it stays, no file was written through
// the writers and the application folder is the same. Whatever the game keeps of its files is checked
// again when it moves.
uint64_t FolderListingsGeneration();

}  // namespace platform
