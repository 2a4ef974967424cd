#include "core/text/FieldSplitter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

using Fields = std::vector<std::string>;

Fields fieldsOf(const LineFields& line)
{
    return Fields(line.fields.begin(), line.fields.end());
}

Fields split(const std::string& line)
{
    LineFields fields;
    splitFields(line, fields);
    return fieldsOf(fields);
}

struct Row {
    const char* name;
    std::string line;
    Fields fields;
};

const Row kRows[] = {
    {"quoted field keeps its blank", "\"a b\",c", {"a b", "c"}},
    {"blank separates fields", "a b,c", {"a", "b", "c"}},
    {"two commas give an empty field", "a,,b", {"a", "", "b"}},
    {"comma at the end adds no field", "a,", {"a"}},
    {"empty quotes give an empty field", "a,\"\"", {"a", ""}},
    {"doubled quotes stand for one", "\"say \"\"x\"\"\",d", {"say \"x\"", "d"}},
    {"two fields with doubled quotes keep both", "\"a\"\"b\",\"c\"\"d\",e", {"a\"b", "c\"d", "e"}},
    {"unclosed quote keeps a doubled quote at the end", "\"ab\"\"", {"ab\""}},
    {"text after a closing quote is a new field", "\"ab\"cd,e", {"ab", "cd", "e"}},
    {"blanks around commas skipped", "  a , b ", {"a", "b"}},
    {"unclosed quote runs to the end", "\"a", {"a"}},
    {"quoted field keeps its comma", "\"Smith, John\",x", {"Smith, John", "x"}},
    {"unclosed quote keeps commas and blanks", "\"a, b ", {"a, b "}},
    {"quoted field keeps its leading and trailing blanks", "\"  Mill Creek  \"", {"  Mill Creek  "}},
    {"leading comma gives an empty first field", ",a", {"", "a"}},
    {"tab and control bytes are blanks", "\ta\001\037b", {"a", "b"}},
    {"bytes above 32 are not blanks", "a\240b\177", {"a\240b\177"}},
    {"blank-only line has no field", " \t ", {}},
    {"empty line has no field", "", {}},
};

TEST(FieldSplitterTest, FieldRules)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(split(row.line), row.fields);
    }
}

// The parser splits a line alone and puts the book number in front as field 0,
// which must give what splitting the line with "1," in front gives.
TEST(FieldSplitterTest, BookPrefixAddsOnlyAFirstField)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        Fields expected{"1"};
        expected.insert(expected.end(), row.fields.begin(), row.fields.end());
        EXPECT_EQ(split("1," + row.line), expected);
    }
}

TEST(FieldSplitterTest, ReusedVectorHoldsOnlyTheNewFields)
{
    LineFields fields;
    splitFields("a,b,c,d", fields);
    splitFields("\"x y\",", fields);
    EXPECT_EQ(fieldsOf(fields), (Fields{"x y"}));
    splitFields("p,q", fields);
    EXPECT_EQ(fieldsOf(fields), (Fields{"p", "q"}));
}

} // namespace
} // namespace birth
