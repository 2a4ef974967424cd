#pragma once
// Registers made in a test for the overview and the checks: each entry names only
// what it is about, the rest takes plain defaults. Birth dates are stored forms
// ("18960307"), register dates as written ("3/17/1896").
//   EntryRegister reg; reg.add({.page = "002", .line = "7", .born = "18800230"});

#include <string_view>
#include <vector>

#include "RecordMaking.h"

namespace birth::testrecords {

struct Entry {
    std::string_view book = "1";
    std::string_view page = "001";
    std::string_view line = "1";
    std::string_view lastName = "Hale";
    std::string_view firstName = "Ann";
    std::string_view sex = "F";
    std::string_view father = "Hale, Tom";
    std::string_view mother = "Hale, May";
    std::string_view residence = "Velmora";
    std::string_view born = "18800307";
    std::string_view place = "Velmora";
    std::string_view registered = "3/20/1880";
};

class EntryRegister {
  public:
    const BirthRecord* add(const Entry& entry, TextEncoding encoding = TextEncoding::Windows1252)
    {
        const BirthRecord& record = addRecord(m_records,
                                              {{RecordField::Book, entry.book},
                                               {RecordField::Page, entry.page},
                                               {RecordField::Line, entry.line},
                                               {RecordField::LastName, entry.lastName},
                                               {RecordField::FirstName, entry.firstName},
                                               {RecordField::Sex, entry.sex},
                                               {RecordField::Father, entry.father},
                                               {RecordField::Mother, entry.mother},
                                               {RecordField::Residence, entry.residence},
                                               {RecordField::BirthDate, entry.born},
                                               {RecordField::BirthPlace, entry.place},
                                               {RecordField::RecordDate, entry.registered}},
                                              encoding);
        m_list.push_back(&record);
        return &record;
    }
    const std::vector<const BirthRecord*>& records() const { return m_list; }

  private:
    Records m_records;
    std::vector<const BirthRecord*> m_list;
};

} // namespace birth::testrecords
