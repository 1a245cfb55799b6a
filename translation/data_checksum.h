// The checksum a translation's description records of each data file, so
// that a file changed since it was written (cut, recoded, a byte replaced)
// is told from it.
#ifndef ORVALIA_TRANSLATION_DATA_CHECKSUM_H_
#define ORVALIA_TRANSLATION_DATA_CHECKSUM_H_

#include <cstdint>
#include <string_view>

namespace orvalia {

// CRC-32 (as zip computes it) of `bytes`, going on from `running`, the
// checksum of the bytes before them.
std::uint32_t DataChecksum(std::string_view bytes, std::uint32_t running = 0);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_DATA_CHECKSUM_H_
