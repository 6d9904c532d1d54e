#pragma once
// SHA-256, so that the undo can tell a file the installation wrote from one the player changed since.
// Files are hashed as they are read, piece by piece: a file of any size takes a fixed buffer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

// The digest of bytes handed over in pieces of any sizes.
class Sha256 {
public:
    // The processor's SHA instructions are used where it has them; `portable` always does without, so
    // that both ways can be checked against each other.
    enum class Rounds { fastest, portable };
    explicit Sha256(Rounds rounds = Rounds::fastest)
        : portableOnly_(rounds == Rounds::portable) {}

    void add(std::string_view bytes);
    // 64 lower-case hexadecimal digits; the object is used up.
    std::string finish();

private:
    void compressPending();
    void compress(const unsigned char* blocks, std::size_t count);

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
    bool portableOnly_ = false;
};

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

struct FileDigest {
    std::uint64_t size = 0;
    std::string sha256;

    friend bool operator==(const FileDigest&, const FileDigest&) = default;
};

// The size and digest of a file, read through a fixed buffer; nothing when it cannot be read.
std::optional<FileDigest> DigestOfFile(platform::FileSystem& fs, std::string_view path);

} // namespace velmora::install
