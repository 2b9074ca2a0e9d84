/*
 * Turns the two names into 38 bytes and back. The bytes carry no field marks, so encoding and
 * decoding must take the names in the same order and with the same capacity.
 */
#include "game_files/names_file.h"

#include "game_files/byte_buffer.h"

StoredNames DefaultNames() { return {"John Smith", "Blue Eagle Inc."}; }

std::string NameFilePath() { return GameFilePath("/BIN/BAZ/NAME.OBJ"); }

std::vector<uint8_t> EncodeNameFile(const StoredNames& names) {
    ByteWriter writer;
    writer.Text(names.PlayerName.view(), NameCapacity);
    writer.Text(names.AgencyName.view(), NameCapacity);
    return writer.Take();
}

StoredNames DecodeNameFile(std::span<const uint8_t> bytes) {
    // Tested first, because a reader that runs short gives empty texts and not the defaults.
    if (bytes.size() < NameFileSize) return DefaultNames();
    ByteReader reader(bytes);
    StoredNames names;
    names.PlayerName = reader.Text(NameCapacity).Clamped();
    names.AgencyName = reader.Text(NameCapacity).Clamped();
    return names;
}

StoredNames LoadNameFile() {
    const FileBytes file = ReadGameFile(NameFilePath(), NameFileSize);
    // A file longer than 38 bytes also comes without bytes and gives the defaults.
    return file.bytes ? DecodeNameFile(*file.bytes) : DefaultNames();
}

ActionResult SaveNameFile(const StoredNames& names) {
    return WriteWholeFile(NameFilePath(), EncodeNameFile(names), "names file");
}

ActionResult WriteDefaultNameFile() { return SaveNameFile(DefaultNames()); }
