#pragma once
// The pilot file "0<slot>.pilot", binary, in this order: the name as a text
// line (CR LF), points and pixels as little-endian int32, the hangar and
// reserved flags as one byte each, then the colour, save-slot and map lists
// and the arsenal as counted strings (one length byte, then the characters),
// each list closed by its own counted terminator ("</colors>", "</slots>",
// "</maps>", "</comps>"). The fleet is not stored: it is rebuilt from the
// configuration files whose owner is the pilot.
//
// The reader trusts nothing: a file that ends early, has no terminator, a
// name that is no pilot name or a size past `maxPilotFileBytes` is refused
// whole with a log line, and the caller keeps what it held. Map keys are
// lower-cased as read; at most 255 arsenal names are kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Profile;

constexpr std::size_t maxPilotFileBytes = 1024 * 1024;
constexpr std::size_t maxCountedStringLength = 255;

// The bytes of the pilot file of `pilot`. Texts longer than a counted string
// can hold are left out with a log line, never cut or wrapped.
std::string encodePilotFile(const Profile& pilot);

// Fills name, points, pixels, the flags, the three lists and the arsenal of
// `pilot` from the bytes. False (with a log line) when the bytes are no
// pilot file; `pilot` may then hold part of them and is to be dropped.
bool decodePilotFile(std::string_view bytes, Profile& pilot);
