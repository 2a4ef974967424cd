#pragma once

#include "PageLayout.h"
#include "Random.h"
#include "Register.h"

#include <span>
#include <string>
#include <vector>

namespace birth::sample {

// Writes entries the way the county's clerks did: each page has its own habits (month names
// in full or cut short, "F" or "Female"), with the odd doubtful reading, starred or rough date
// and remark.
class Transcriber {
  public:
    Transcriber(const Register& reg, std::span<const Position> positions, Random& random);

    // The 16 fields of the entry at `index`; entries must be taken in order.
    std::vector<std::string> fields(int index);

  private:
    struct PageStyle {
        int monthStyle = 0;
        bool longSex = false;
    };

    void startPageIfNew(const Position& position);
    std::string lastName(const Birth& birth);
    std::string sex(const Birth& birth);
    std::string padded(const std::string& place);
    std::string occupation(const Couple& couple);
    std::vector<std::string> birthDate(const Birth& birth);
    std::string month(int month);
    std::string day(int day);
    std::string year(int year);
    std::string registerDate(const Birth& birth);
    std::string note(int index, const Birth& birth) const;

    const Register& m_register;
    std::span<const Position> m_positions;
    Random& m_random;
    Position m_stylePage{0, 0, 0};
    PageStyle m_style;
};

} // namespace birth::sample
