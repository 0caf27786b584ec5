#pragma once
#include <clocale>
#include <locale>
#include <string>

// Switches the process to a locale that writes the decimal point as ','. The C library's locale
// is switched too when the machine has such a locale installed; the C++ global locale always is.
class CommaLocale {
public:
    CommaLocale() : m_savedCpp(std::locale()) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_savedC = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_bCLocale = true;
                break;
            }
        }
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    ~CommaLocale() {
        std::locale::global(m_savedCpp);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether printf and strtod now use ','.
    bool CLocaleSwitched() const { return m_bCLocale; }

private:
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale m_savedCpp;
    std::string m_savedC;
    bool m_bCLocale = false;
};
