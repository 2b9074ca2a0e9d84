/*
 * Turns the player and agency names into the 38 bytes of NAME.OBJ and back, and reads or replaces
 * that file. A load yields names in every case: the defaults stand in when no usable file is
 * there, and the ActionResult beside them tells a first game from a bad file.
 */
#include "game_files/names_file.h"

#include "game_files/byte_buffer.h"
#include "platform_base/paths.h"

StoredNames DefaultNames() { return {"John Smith", "Blue Eagle Inc."}; }

std::string NameFilePath() { return GameFilePath("/BIN/BAZ/NAME.OBJ"); }

std::vector<uint8_t> EncodeNameFile(const StoredNames& names) {
    ByteWriter writer;
    writer.Text(names.PlayerName.view(), NameCapacity);
    writer.Text(names.AgencyName.view(), NameCapacity);
    return writer.Take();
}

StoredNames DecodeNameFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < NameFileSize) return DefaultNames();
    ByteReader reader(bytes);
    StoredNames names;
    names.PlayerName = reader.Text(NameCapacity).Clamped();
    names.AgencyName = reader.Text(NameCapacity).Clamped();
    return names;
}

LoadedNames LoadNameFile() {
    const std::string path = NameFilePath();
    const FileBytes file = ReadGameFile(path, NameFileSize);
    // The first game has no file yet, so the defaults come without a refusal.
    if (file.missing) return {DefaultNames(), ActionResult::Done()};
    std::string why = file.why;
    if (file.bytes && file.bytes->size() < NameFileSize)
        why = "it is " + std::to_string(file.bytes->size()) + " bytes long, a names file is " +
              std::to_string(NameFileSize);
    if (!why.empty())
        return {DefaultNames(),
                ActionResult::Refused("The names file \"" + platform::ShownPath(path) + "\" could not be read (" + why +
                                      "); the default names are shown.")};
    // The dereference relies on ReadGameFile giving a reason whenever it gives no bytes.
    return {DecodeNameFile(*file.bytes), ActionResult::Done()};
}

ActionResult SaveNameFile(const StoredNames& names) {
    return WriteWholeFile(NameFilePath(), EncodeNameFile(names), "names file");
}

ActionResult WriteDefaultNameFile() { return SaveNameFile(DefaultNames()); }
