#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace engine::test {

/// While it lives, the program's locale writes numbers as much of Europe does: 1.234.567,5. A host program
/// may set such a locale before it calls into the engine, and nothing read or written should change. The C++
/// locale is made here, since a machine may have no other locale installed; the C locale follows only where
/// the machine has one with a decimal comma, because the C library cannot be given a made one.
class ForeignLocale {
public:
    ForeignLocale() : cNumeric_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
                hasCommaInC_ = true;
                break;
            }
        }
        if (!hasCommaInC_) std::setlocale(LC_NUMERIC, cNumeric_.c_str());
        // Unnamed, so setting it leaves the C locale as it is.
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    ForeignLocale(const ForeignLocale&) = delete;
    ForeignLocale& operator=(const ForeignLocale&) = delete;
    ~ForeignLocale() {
        std::locale::global(previous_);
        std::setlocale(LC_NUMERIC, cNumeric_.c_str());
    }

    /// Whether the C library, too, now writes a decimal comma.
    bool hasCommaInC() const { return hasCommaInC_; }

private:
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::string cNumeric_;
    bool hasCommaInC_ = false;
    std::locale previous_;
};

} // namespace engine::test
