#pragma once
// What an export takes besides the records: the words a reader sees, chosen by the
// window in the user's language, and a way to go through the records in order.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "core/output/RecordRows.h"
#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;

// Every text UTF-8, except the month names and the birth-date words.
struct ExportTexts {
    // The program that writes the file: "Quorvel County Birth Records - Elvandria".
    std::string programName;
    // The register's title, without the range of years: the program's name unless the
    // user gave the register one. Where it is kept and the place it covers may be empty.
    std::string title;
    std::string repository;
    std::string place;
    // The window's captions, colons included, by rowIndex: "Book:", "Page:", …
    std::array<std::string, kRecordFieldCount> captions;
    // The long month names the window shows birth dates with, and its words for the
    // dates that are none.
    MonthNames months;
    BirthDateWords birthDateWords;
    // The words the window shows for a sex beginning with "F" and with "M".
    std::string female;
    std::string male;
    // "%1, Book %2": a book's title from the title and the book.
    std::string bookTitle;
    // "Book %1, page %2, line %3": where a record stands.
    std::string recordPlace;
    // The caption of the column of birth dates in ISO 8601: "Birth date (ISO 8601)".
    std::string isoDateCaption;
    // The captions of the columns of the parents' own records: "Father's own record".
    std::string fatherOwnRecordCaption;
    std::string motherOwnRecordCaption;
    // "Own birth record: %1", "Possible own birth records: %1": a note on a parent
    // written apart, with where the records stand.
    std::string ownBirthNote;
    std::string possibleBirthsNote;
};

// The records to write, in their order: any list of them, without a copy of its pointers.
using RecordSequence = std::span<const BirthRecord* const>;

// Told how many records are written, of how many, now and then; false stops the
// export. May be empty.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

enum class ExportOutcome { Written, Cancelled, WriteFailed };

} // namespace birth
