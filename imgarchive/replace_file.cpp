#include "imgarchive/replace_file.h"

#include "imgarchive/archive_error.h"

#include "platform/file_replace.h"
#include "platform/file_system.h"

#include <exception>
#include <memory>

namespace velmora::imgarchive {
namespace {

// The replace's calls on this library's file layer. A step's FileError is kept whole, so that the
// caller gets its kind and its message; the shared steps see only its code.
class LayerReplaceCalls final : public platform::ReplaceCalls {
public:
    LayerReplaceCalls(FileSystem& fs, const std::filesystem::path& target,
                      std::span<const std::uint8_t> bytes)
        : fs_(fs)
        , target_(target)
        , temporary_(std::filesystem::path(target) += platform::temporarySuffix)
        , bytes_(bytes) {}

    std::optional<SystemErrorCode> createTemporary() override {
        return step([&] { file_ = fs_.open(temporary_, OpenMode::create); });
    }
    std::optional<SystemErrorCode> writeTemporary() override {
        return step([&] {
            if (!bytes_.empty()) {
                file_->write(0, bytes_);
            }
        });
    }
    std::optional<SystemErrorCode> flushTemporary() override {
        return step([&] {
            file_->flush();
            file_.reset();
        });
    }
    std::optional<SystemErrorCode> renameOntoTarget() override {
        return step([&] { fs_.rename(temporary_, target_); });
    }
    void removeTemporary() override {
        file_.reset();
        try {
            if (fs_.exists(temporary_)) {
                fs_.remove(temporary_);
            }
        } catch (const FileError&) {
            // The first failure is the one to report.
        }
    }

    // The failure of the step that failed.
    [[noreturn]] void rethrow() const { std::rethrow_exception(failure_); }

private:
    template <typename Step> std::optional<SystemErrorCode> step(Step run) {
        try {
            run();
            return std::nullopt;
        } catch (const FileError& error) {
            failure_ = std::current_exception();
            return error.code();
        }
    }

    FileSystem& fs_;
    const std::filesystem::path& target_;
    std::filesystem::path temporary_;
    std::span<const std::uint8_t> bytes_;
    std::unique_ptr<File> file_;
    std::exception_ptr failure_;
};

} // namespace

void replaceFile(FileSystem& fs, const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    LayerReplaceCalls calls(fs, file, bytes);
    if (platform::ReplaceWhole(calls)) {
        calls.rethrow();
    }
}

} // namespace velmora::imgarchive
