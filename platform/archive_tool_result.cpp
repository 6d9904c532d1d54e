#include "platform/archive_tool_result.h"

#include <array>
#include <charconv>
#include <utility>

namespace velmora::platform {
namespace {

constexpr std::string_view firstLine = "SparkCS-Ergebnis 1";
constexpr std::string_view lastLineStart = "Ende\t";
constexpr std::string_view lineEnd = "\r\n";

constexpr std::array<std::pair<ToolOutcome, std::string_view>, 19> outcomeTokens{{
    {ToolOutcome::ok, "ok"},
    {ToolOutcome::absent, "absent"},
    {ToolOutcome::notFound, "notFound"},
    {ToolOutcome::inUse, "inUse"},
    {ToolOutcome::inUseByWriter, "inUseByWriter"},
    {ToolOutcome::accessDenied, "accessDenied"},
    {ToolOutcome::isFolder, "isFolder"},
    {ToolOutcome::notRegular, "notRegular"},
    {ToolOutcome::invalidPath, "invalidPath"},
    {ToolOutcome::endOfFile, "endOfFile"},
    {ToolOutcome::systemError, "systemError"},
    {ToolOutcome::refused, "refused"},
    {ToolOutcome::damagedJournal, "damagedJournal"},
    {ToolOutcome::notOpen, "notOpen"},
    {ToolOutcome::unsaved, "unsaved"},
    {ToolOutcome::saveFailed, "saveFailed"},
    {ToolOutcome::outOfMemory, "outOfMemory"},
    {ToolOutcome::invalidLine, "invalidLine"},
    {ToolOutcome::invalidScript, "invalidScript"},
}};

constexpr std::array<std::pair<ErrorSystem, std::string_view>, 3> systemTokens{{
    {ErrorSystem::none, "-"},
    {ErrorSystem::windows, "windows"},
    {ErrorSystem::posix, "posix"},
}};

template <typename Value, std::size_t count>
std::string_view tokenOf(const std::array<std::pair<Value, std::string_view>, count>& tokens, Value value) {
    for (const auto& [known, token] : tokens) {
        if (known == value)
            return token;
    }
    return {};
}

template <typename Value, std::size_t count>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, count>& tokens,
                             std::string_view token) {
    for (const auto& [known, text] : tokens) {
        if (text == token)
            return known;
    }
    return std::nullopt;
}

template <typename Number> std::optional<Number> numberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A field may hold no tab and no line end; the tool shows names with such bytes escaped anyway.
std::string fieldText(std::string_view text) {
    std::string field;
    for (const char c : text)
        field += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    return field;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

std::optional<ToolCommandResult> commandOf(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 6)
        return std::nullopt;
    const auto number = numberOf<std::uint64_t>(fields[0]);
    const auto outcome = valueOf(outcomeTokens, fields[2]);
    const auto system = valueOf(systemTokens, fields[3]);
    const auto code = numberOf<std::uint32_t>(fields[4]);
    if (!number || !outcome || !system || !code)
        return std::nullopt;
    return ToolCommandResult{*number, std::string(fields[1]), *outcome, *system,
                             *code,   std::string(fields[5])};
}

} // namespace

std::string ToolResultPathFor(std::string_view logPath) {
    const std::size_t slash = logPath.find_last_of("\\/");
    const std::size_t dot = logPath.find_last_of('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(logPath.substr(0, hasExtension ? dot : logPath.size())) + ".ergebnis";
}

std::string FormatToolResult(const ToolResult& result) {
    std::string text(firstLine);
    text += lineEnd;
    for (const ToolCommandResult& command : result.commands) {
        text += std::to_string(command.line) + '\t' + fieldText(command.command) + '\t' +
                std::string(tokenOf(outcomeTokens, command.outcome)) + '\t' +
                std::string(tokenOf(systemTokens, command.system)) + '\t' + std::to_string(command.code) +
                '\t' + fieldText(command.name) + std::string(lineEnd);
    }
    return text + std::string(lastLineStart) + std::to_string(result.exitStatus) + std::string(lineEnd);
}

std::optional<ToolResult> ParseToolResult(std::string_view text) {
    const auto takeLine = [&text]() -> std::optional<std::string_view> {
        const std::size_t end = text.find(lineEnd);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + lineEnd.size());
        return line;
    };
    if (takeLine() != firstLine)
        return std::nullopt;
    ToolResult result;
    while (const auto line = takeLine()) {
        if (line->starts_with(lastLineStart)) {
            const auto status = numberOf<int>(line->substr(lastLineStart.size()));
            if (!status || !text.empty())
                return std::nullopt;
            result.exitStatus = *status;
            return result;
        }
        auto command = commandOf(*line);
        if (!command)
            return std::nullopt;
        result.commands.push_back(std::move(*command));
    }
    return std::nullopt;
}

} // namespace velmora::platform
