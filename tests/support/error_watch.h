#pragma once

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine::test {

/// Fails the test for each error that is logged while it lives, unless the test has taken it. Keeps every
/// line for the tests that read the log.
class ErrorWatch {
public:
    ErrorWatch() {
        setLogListener([this](LogLevel level, std::string_view line) {
            lines_.emplace_back(line);
            if (level == LogLevel::Error) errors_.emplace_back(line);
        });
    }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch() {
        setLogListener({});
        for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
    }

    /// The errors so far, which the test expected.
    std::vector<std::string> take() { return std::exchange(errors_, {}); }
    /// Every line so far, errors among them.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};

} // namespace engine::test
