#include "platform/audio/WavSound.h"
#include <algorithm>

namespace {

constexpr std::uint16_t formatPcm = 0x0001;
constexpr std::uint16_t formatExtensible = 0xFFFE;
constexpr std::size_t chunkHeaderBytes = 8;

std::uint16_t read16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t read32(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(read16(bytes, at)) | static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16;
}

// The tail of KSDATAFORMAT_SUBTYPE_PCM; its first two bytes are the plain format tag.
constexpr std::string_view pcmSubFormatTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// Fills the sample layout from a "fmt " chunk body. False when the format is not one we play.
bool readFormat(std::string_view body, WavSound& sound)
{
    if (body.size() < 16)
        return false;
    std::uint16_t tag = read16(body, 0);
    if (tag == formatExtensible) {
        // cbSize (2), valid bits (2), channel mask (4), then the sub-format GUID (16).
        if (body.size() < 40 || read16(body, 16) < 22)
            return false;
        if (body.substr(26, pcmSubFormatTail.size()) != pcmSubFormatTail)
            return false;
        tag = read16(body, 24);
    }
    if (tag != formatPcm)
        return false;
    const int channels = read16(body, 2);
    const std::uint32_t rate = read32(body, 4);
    const int bits = read16(body, 14);
    // The block-align field is ignored: writers get it wrong, and the frame size follows from the
    // channels and bits anyway.
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate == 0 || rate > 384000)
        return false;
    sound.channels = channels;
    sound.sampleRate = static_cast<int>(rate);
    sound.bitsPerSample = bits;
    return true;
}

} // namespace

std::int64_t WavSound::durationMs() const
{
    if (sampleRate <= 0)
        return 0;
    return (frames() * 1000 + sampleRate / 2) / sampleRate;
}

std::optional<WavSound> parseWav(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size is not trusted either: the chunks are walked up to the end of the bytes.
    WavSound sound;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (bytes.size() - at >= chunkHeaderBytes) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t declared = read32(bytes, at + 4);
        const std::size_t bodyAt = at + chunkHeaderBytes;
        const std::size_t present = bytes.size() - bodyAt;
        const std::size_t size = declared < present ? static_cast<std::size_t>(declared) : present;
        if (id == "fmt " && !haveFormat) {
            if (!readFormat(bytes.substr(bodyAt, size), sound))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            sound.dataOffset = bodyAt;
            sound.dataSize = size;
            haveData = true;
            // A streamed size claims everything up to the end, so nothing after it can be found.
            if (haveFormat)
                break;
        }
        // Chunks are word-aligned: an odd-sized chunk is followed by a pad byte.
        const std::uint64_t next = bodyAt + declared + (declared & 1);
        if (next > bytes.size())
            break;
        at = static_cast<std::size_t>(next);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    sound.dataSize -= sound.dataSize % static_cast<std::size_t>(sound.frameBytes());
    return sound;
}

namespace {
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::uint64_t kLargestSpeechFile = 64 * 1024 * 1024;
constexpr std::uint64_t kLongestSeconds = 600;
// Chunks after the samples (a list of names, a cue) are allowed this much.
constexpr std::uint64_t kTrailingChunks = 64 * 1024;
} // namespace

FileLimit wavFileLimit()
{
    FileLimit limit = FileLimit::atMost(static_cast<std::size_t>(kLargestSpeechFile));
    limit.headBytes = kHeadBytes;
    limit.fromHead = [](std::string_view head, std::uint64_t) -> std::optional<std::size_t> {
        const auto sound = parseWav(head);
        if (!sound)
            return std::nullopt;
        const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(sound->sampleRate) * sound->frameBytes();
        const std::uint64_t most = sound->dataOffset + bytesPerSecond * kLongestSeconds + kTrailingChunks;
        return static_cast<std::size_t>(std::min(most, kLargestSpeechFile));
    };
    return limit;
}
