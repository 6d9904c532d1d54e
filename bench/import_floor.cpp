// What any Windows program pays to take in the files a script imports: each one opened, read and closed,
// and their bytes written to one new file and flushed (files of up to 1 MiB, as the benchmark makes).
// archive_import_count_bench.sh runs it under Wine beside SparkCS.exe, so that the tool's own share of the
// cost per file can be told from Wine's.
//
//   import_floor <script> <output file>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::wstring wide(const std::string& text) {
    std::wstring result(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           result.data(), static_cast<int>(result.size()));
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// The paths of the script's -import lines, as the installer writes them.
std::vector<std::wstring> importedPaths(const char* script) {
    std::ifstream in(script, std::ios::binary);
    std::vector<std::wstring> paths;
    const std::string prefix = "-import \"";
    for (std::string line; std::getline(in, line);) {
        const auto end = line.rfind('"');
        if (line.starts_with(prefix) && end > prefix.size()) {
            paths.push_back(wide(line.substr(prefix.size(), end - prefix.size())));
        }
    }
    return paths;
}

bool fail(const char* what, const std::wstring& path) {
    std::fprintf(stderr, "%s failed (%lu): %ls\n", what, GetLastError(), path.c_str());
    return false;
}

bool copyAll(const std::vector<std::wstring>& paths, const std::wstring& output) {
    const HANDLE out =
        CreateFileW(output.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return fail("CreateFileW", output);
    }
    bool good = true;
    std::vector<char> buffer(1 << 20);
    for (const std::wstring& path : paths) {
        const HANDLE in = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
        if (in == INVALID_HANDLE_VALUE) {
            good = fail("CreateFileW", path);
            break;
        }
        DWORD got = 0;
        DWORD put = 0;
        if (!ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) ||
            !WriteFile(out, buffer.data(), got, &put, nullptr) || put != got) {
            good = fail("ReadFile or WriteFile", path);
        }
        if (!CloseHandle(in)) {
            good = fail("CloseHandle", path);
        }
        if (!good) {
            break;
        }
    }
    if (!FlushFileBuffers(out)) {
        good = fail("FlushFileBuffers", output);
    }
    if (!CloseHandle(out)) {
        good = fail("CloseHandle", output);
    }
    return good;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: import_floor <script> <output file>\n");
        return 2;
    }
    const std::vector<std::wstring> paths = importedPaths(argv[1]);
    if (paths.empty()) {
        std::fprintf(stderr, "no -import line in %s\n", argv[1]);
        return 2;
    }
    return copyAll(paths, wide(argv[2])) ? 0 : 1;
}
