/*
 * Computes SHA-256 over bytes that arrive in pieces and returns the digest as hexadecimal text.
 * The add method keeps at most one incomplete 64-byte block and hands whole blocks to compress
 * straight from the caller's memory. There either the processor's instructions or the portable
 * rounds update the same eight state words, and both must give the same result. Padding happens in
 * finish, which alters the state and so has to be called once, after the last add.
 */
#include "installation/sha256.h"

#include "platform/file_system.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace velmora::install {

namespace {

// The accelerated code loads four neighbours at a time, so these must stay contiguous and in round
// order.
constexpr std::array<std::uint32_t, 64> roundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `by` must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t rotateRight(std::uint32_t value, int by) {
    return (value >> by) | (value << (32 - by));
}

void compressPortable(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    // Words are big-endian in the block. Widening each byte to unsigned 32 bits first keeps a byte
    // of 0x80 or more from being shifted into the sign bit of an int.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(v[4], 6) ^ rotateRight(v[4], 11) ^ rotateRight(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + roundConstants[i] + w[i];
        const std::uint32_t s0 = rotateRight(v[0], 2) ^ rotateRight(v[0], 13) ^ rotateRight(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        // Every variable moves one place on and only places 0 and 4 get new values. The right side
        // is built completely from the old v before it is assigned.
        v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i)
        state[i] += v[i];
}

#if defined(__x86_64__) || defined(__i386__)
// The processor's SHA instructions do the rounds about eight times as fast as the portable code: hashing
// is most of the installation's and the undo's processor time. Lanes follow the instructions' order:
// one register holds A, B, E, F, the other C, D, G, H.
__attribute__((target("sha,sse4.1"))) void
compressAccelerated(std::array<std::uint32_t, 8>& state, const unsigned char* blocks, std::size_t count) {
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    const __m128i dcba =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
    const __m128i efgh =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
    // Named from the lowest lane up, dcba holds B, A, D, C and efgh holds H, G, F, E. The upper
    // half of efgh below the lower half of dcba gives F, E, B, A.
    __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
    for (; count > 0; --count, blocks += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[4]{}; // the schedule's last sixteen words, four to a register
        for (std::size_t group = 0; group < 16; ++group) {
            // The four registers form a ring: in group 4, w[0] still holds words 0 to 3 and is
            // overwritten with words 16 to 19.
            __m128i& words = w[group % 4];
            if (group < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)), byteOrder);
            } else {
                const __m128i previous = w[(group + 3) % 4];
                // The byte shift picks the words seven places back: for words 16 to 19 these are 9
                // to 12, spread over two registers.
                const __m128i partial = _mm_add_epi32(_mm_sha256msg1_epu32(words, w[(group + 1) % 4]),
                                                      _mm_alignr_epi8(previous, w[(group + 2) % 4], 4));
                words = _mm_sha256msg2_epu32(partial, previous);
            }
            const __m128i added = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&roundConstants[4 * group])));
            // Each instruction does two rounds and returns the new A, B, E, F, while the old ones
            // become C, D, G, H. The variables therefore swap roles and are back in place after
            // four rounds. The shuffle brings the upper two sums down for the second pair.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, added);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(added, 0x0E));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

bool hasShaInstructions() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
}
#endif

} // namespace

void Sha256::compress(const unsigned char* blocks, std::size_t count) {
#if defined(__x86_64__) || defined(__i386__)
    // The processor is asked once, on the first call, and the answer is shared by all objects.
    static const bool accelerated = hasShaInstructions();
    if (accelerated && !portableOnly_) {
        compressAccelerated(state_, blocks, count);
        return;
    }
#endif
    for (; count > 0; --count, blocks += 64)
        compressPortable(state_, blocks);
}

void Sha256::compressPending() {
    compress(pending_.data(), 1);
    pendingSize_ = 0;
}

void Sha256::add(std::string_view bytes) {
    total_ += bytes.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    // Completes a block left by an earlier call; afterwards either the buffer is empty or the
    // input is used up. With 60 bytes pending and 200 new ones, 4 fill the block, three whole
    // blocks bypass the buffer and 4 bytes remain.
    while (pendingSize_ > 0 && at < bytes.size()) {
        pending_[pendingSize_++] = data[at++];
        if (pendingSize_ == pending_.size())
            compressPending();
    }
    const std::size_t whole = (bytes.size() - at) / 64;
    compress(data + at, whole);
    at += whole * 64;
    for (; at < bytes.size(); ++at)
        pending_[pendingSize_++] = data[at];
}

std::string Sha256::finish() {
    // The 0x80 mark and the length in bits fill one or two more blocks.
    const std::uint64_t bits = total_ * 8;
    pending_[pendingSize_++] = 0x80;
    // The length needs the block's last 8 bytes. With 55 bytes pending the mark makes 56 and
    // everything fits; with 56 it makes 57, so this block is zero-filled and a second one carries
    // the length.
    if (pendingSize_ > 56) {
        std::fill(pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_), pending_.end(), 0);
        compressPending();
    }
    std::fill(pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_), pending_.end(), 0);
    // Big-endian: 3 bytes of input are 24 bits, so the last byte becomes 0x18 and the seven before
    // it 0.
    for (int i = 0; i < 8; ++i)
        pending_[63 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compressPending();
    constexpr const char* digits = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : state_)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += digits[(word >> shift) & 0xF];
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.add(bytes);
    return digest.finish();
}

std::optional<FileDigest> DigestOfFile(platform::FileSystem& fs, std::string_view path) {
    Sha256 digest;
    std::uint64_t size = 0;
    // The size is summed from the very pieces that are hashed, so both describe the same bytes. A
    // failed read discards the partial digest.
    if (!fs.readPieces(path, [&](std::string_view piece) {
            digest.add(piece);
            size += piece.size();
        }))
        return std::nullopt;
    return FileDigest{size, digest.finish()};
}

} // namespace velmora::install
