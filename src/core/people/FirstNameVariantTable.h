#pragma once
// First names as registers and families wrote them: a row per name, its usual
// spelling first, then the abbreviations clerks used for it and the familiar forms it
// was called by, separated by blanks. A form may stand for more than one name ("Hal",
// "Ned", "Pat", "Bert"); it then sits in each of their rows.
//
// Sources: the abbreviations follow Kip Sperry, "Abbreviations & Acronyms: A Guide
// for Family Historians" (Ancestry, 2003), and the FamilySearch Research Wiki's
// "Abbreviations Found in Genealogy Records"; the familiar forms follow Christine
// Rose, "Nicknames: Past and Present" (CR Publications, 5th ed. 2007), and the
// FamilySearch Research Wiki's "Traditional Nicknames in Old Documents". Only forms
// that these lists give for the name itself are here: "Will" is William, never Wilma.

#include <string_view>

namespace birth {

inline constexpr std::string_view kFirstNameVariantTable[] = {
    "Abigail Abig Abby Nabby",
    "Abraham Abm Abr Abe Abram",
    "Albert Albt Al Bert Bertie",
    "Alexander Alexr Alex Alec Sandy",
    "Andrew Andw Andy Drew",
    "Ann Anne Anna Annie Nan Nancy Nanny",
    "Archibald Archd Archie",
    "Benjamin Benj Benjn Ben Benny",
    "Catherine Catharine Katherine Cath Kath Kate Katie Kitty Kit",
    "Charles Chas Chs Charley Charlie Chuck",
    "Christopher Chr Xtopher Xpher Chris Kit",
    "Daniel Danl Dan Danny",
    "Deborah Debby Deb",
    "Dorothy Dorothea Dolly Dot Dottie",
    "Ebenezer Ebenr Eben",
    "Edmund Edmd Ned Ed",
    "Edward Edw Edwd Ned Ted Eddie Ed",
    "Eleanor Elinor Ellen Nell Nellie Nelly",
    "Elizabeth Eliz Elizth Eliza Betsy Betsey Bess Bessie Beth Betty Liz Lizzie",
    "Frances Fanny Frankie",
    "Francis Fras Frans Frank",
    "Frederick Fredk Fred Freddie",
    "George Geo Georgie",
    "Harold Hal Harry",
    "Helen Nell Nellie",
    "Henry Hy Hen Harry Hal Hank",
    "Herbert Herb Bert",
    "Isaac Isc Ike",
    "Jacob Jac Jake",
    "James Jas Jim Jimmy Jamie",
    "Jane Jenny Jennie Jinny",
    "Jeremiah Jerem Jer Jerry",
    "John Jno Jack Johnny",
    "Jonathan Jona Jonath Jon",
    "Joseph Jos Joe Joey",
    "Lawrence Laurence Lawr Larry",
    "Lucinda Lucy Cindy",
    "Margaret Margt Marg Peggy Maggie Meg Madge",
    "Martha Patsy Mattie Matty",
    "Mary Polly Molly Mollie Mamie",
    "Matthew Matthw Mattw Matt",
    "Michael Mich Mick Mike",
    "Nathaniel Nathl Nath Nat",
    "Nicholas Nichs Nich Nick",
    "Patricia Patsy Pat Patty",
    "Patrick Patk Pat Paddy",
    "Peter Pet Pete",
    "Rebecca Rebekah Reb Becky",
    "Richard Richd Rich Dick Rick",
    "Robert Robt Rob Bob Bobby",
    "Samuel Saml Sam Sammy",
    "Sarah Sara Sally Sadie",
    "Solomon Sol",
    "Stephen Stepn Steph Steve",
    "Susanna Susannah Susan Sukey Sue Susie",
    "Theodore Theo Ted Teddy",
    "Thomas Thos Tho Tom Tommy",
    "Timothy Tim",
    "Walter Walt Wat",
    "William Wm Will Willie Bill Billy",
    "Zachariah Zachary Zach Zack",
};

} // namespace birth
