#pragma once
// A table of cases run on each backend a test program has: the parameter is the backend and the case,
// and a failure names both. A case type declares `const char* caseTitle(const Case&)` beside itself, so
// that the programs that only run the table need not see its definition.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::testing {

template <class Backend> struct BackendKind {
    const char* name;
    std::unique_ptr<Backend> (*make)();
};

template <class Backend, class Case> using CaseParam = std::tuple<BackendKind<Backend>, const Case*>;

template <class Backend, class Case> void PrintTo(const CaseParam<Backend, Case>& param, std::ostream* out) {
    *out << std::get<0>(param).name << " " << caseTitle(*std::get<1>(param));
}

template <class Param> std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + caseTitle(*std::get<1>(info.param));
}

template <class Case, std::size_t N> std::vector<const Case*> casesOf(const Case (&table)[N]) {
    std::vector<const Case*> all;
    for (const Case& c : table)
        all.push_back(&c);
    return all;
}

template <class Backend, class Case>
class CaseTest : public ::testing::TestWithParam<CaseParam<Backend, Case>> {};

template <class Backend, class Made> std::unique_ptr<Backend> makeAs() {
    return std::make_unique<Made>();
}

// The parameters that run every case of the table on one backend.
template <class Backend, class Case>
auto onBackend(const char* name, std::unique_ptr<Backend> (*make)(), const std::vector<const Case*>& cases) {
    return ::testing::Combine(::testing::Values(BackendKind<Backend>{name, make}),
                              ::testing::ValuesIn(cases));
}

} // namespace velmora::testing
