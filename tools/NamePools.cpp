#include "NamePools.h"

namespace birth::sample::pools {

namespace {

// Accented letters are Windows-1252 bytes written in octal (\351 is e acute): an octal escape
// ends after three digits, where a hex one would swallow the letters after it.
constexpr std::string_view kSurnames[] = {
    "Smith",       "Miller",       "Johnson",    "Brown",       "Jones",     "Davis",        "Wilson",
    "Moore",       "Taylor",       "Anderson",   "Thomas",      "Jackson",   "White",        "Harris",
    "Martin",      "Thompson",     "Clark",      "Lewis",       "Robinson",  "Walker",       "Young",
    "Allen",       "King",         "Wright",     "Scott",       "Hill",      "Green",        "Adams",
    "Baker",       "Nelson",       "Carter",     "Mitchell",    "Campbell",  "Roberts",      "Phillips",
    "Evans",       "Turner",       "Parker",     "Collins",     "Edwards",   "Stewart",      "Morris",
    "Rogers",      "Reed",         "Cook",       "Morgan",      "Bell",      "Murphy",       "Bailey",
    "Cooper",      "O'Brien",      "Richardson", "Cox",         "Howard",    "Ward",         "Peterson",
    "Gray",        "Watson",       "Brooks",     "DeWitt",      "Kelly",     "Sanders",      "Price",
    "Bennett",     "Wood",         "Barnes",     "Ross",        "Henderson", "Van Dyke",     "Coleman",
    "Jenkins",     "Perry",        "Powell",     "Long",        "Patterson", "Hughes",       "Butler",
    "Van Buren",   "Simmons",      "Foster",     "Bryant",      "Alexander", "Russell",      "Griffin",
    "Hayes",       "Myers",        "Van Horn",   "Ford",        "Hamilton",  "Graham",       "Sullivan",
    "Wallace",     "Woods",        "Cole",       "West",        "Van Meter", "Jordan",       "Owens",
    "Reynolds",    "Fisher",       "Ellis",      "Harrison",    "Gibson",    "McDonald",     "Van Ness",
    "Marshall",    "Wells",        "Tucker",     "Porter",      "Hunter",    "Hicks",        "Crawford",
    "Henry",       "Van Wert",     "Boyd",       "Mason",       "Kennedy",   "Warren",       "Dixon",
    "Burns",       "Gordon",       "Shaw",       "O'Neil",      "Holmes",    "Rice",         "Robertson",
    "Hunt",        "Black",        "Daniels",    "Palmer",      "Mills",     "O'Connor",     "Nichols",
    "Grant",       "Knight",       "Ferguson",   "Stone",       "Hawkins",   "Dunn",         "Perkins",
    "O'Hara",      "Hudson",       "Spencer",    "Stephens",    "Payne",     "Pierce",       "Berry",
    "Matthews",    "Arnold",       "O'Donnell",  "Wagner",      "Willis",    "Ray",          "Watkins",
    "Olson",       "Carroll",      "Duncan",     "Snyder",      "D'Arcy",    "Hart",         "Cunningham",
    "Bradley",     "Lane",         "Andrews",    "Harper",      "Fox",       "Riley",        "Smith-Jones",
    "Armstrong",   "Carpenter",    "Weaver",     "Greene",      "Lawrence",  "Elliott",      "Sims",
    "Austin",      "Taylor-Brown", "Peters",     "Kelley",      "Franklin",  "Lawson",       "Fields",
    "Ryan",        "Schmidt",      "Carr",       "Lloyd-Evans", "Wheeler",   "Chapman",      "Oliver",
    "Montgomery",  "Richards",     "Williamson", "Johnston",    "Banks",     "Ashby-Clarke", "Meyer",
    "Bishop",      "McCoy",        "Howell",     "Morrison",    "Hansen",    "Harvey",       "Little",
    "Schr\366der", "Burton",       "Stanley",    "George",      "Jacobs",    "Reid",         "Fuller",
    "Lynch",       "Dean",         "K\366hler",  "Gilbert",     "Garrett",   "Welch",        "Larson",
    "Frazier",     "Burke",        "Hanson",     "Day",         "M\374ller", "Bowman",       "Fowler",
    "Brewer",      "Hoffman",      "Carlson",    "Pearson",     "Holland",   "Douglas",      "H\351bert",
    "Fleming",     "Jensen",       "Byrd",       "Davidson",    "Hopkins",   "May",          "Terry",
    "Wade",        "Beaupr\351",   "Walters",    "Curtis",      "Neal",      "Caldwell",     "Lowe",
    "Jennings",    "Barnett",      "Graves",     "Lef\350vre",  "Horton",    "Shelton",      "Barrett",
    "Sutton",      "Gregory",      "McKinney",   "Lucas",       "Miles",     "Pe\361a",      "Craig",
    "Chambers",    "Holt",         "Lambert",    "Fletcher",    "Watts",     "Bates",        "Hale",
    "Nu\361ez",    "Rhodes",       "Beck",       "Newman",      "Haynes",    "McDaniel",     "Bush",
    "Vaughn",      "Parks",        "Dawson",     "Norris",      "Hardy",     "Steele",       "Curry",
    "Powers",      "Schultz",      "Barker",     "Page",        "Ball",      "Keller",       "Chandler",
    "Weber",       "Leonard",      "Walsh",      "Lyons",       "Ramsey",    "Wolfe",        "Schneider",
    "Mullins",     "Benson",       "Sharp",      "Bowen",       "Barber",    "Cummings",     "Hines",
    "Baldwin",     "Griffith",     "Hubbard",    "Reeves",      "Warner",    "Stevenson",    "Burgess",
    "Tate",        "Cross",        "Garner",     "Mann",        "Moss",      "Thornton",     "McGee",
    "Glover",      "Manning",      "Harmon",     "Rodgers",     "Robbins",   "Newton",       "Todd",
    "Blair",       "Higgins",      "Ingram",     "Reese",       "Cannon",    "Townsend",     "Potter",
    "Goodwin",     "Walton",       "Rowe",       "Hampton",     "Patton",    "Swanson",      "Goodman",
    "Yates",       "Becker",       "Erickson",   "Hodges",      "Conner",    "Adkins",       "Webster",
    "Malone",      "Hammond",      "Cobb",       "Moody",       "Quinn",     "Blake",        "Maxwell",
    "Pope",        "Osborne",      "McCarthy",   "Gibbs",       "Tyler",     "Fitzgerald",   "Stokes",
    "Doyle",       "Sherman",      "Saunders",   "Wise",        "Waters",    "Ballard",      "McBride",
    "Houston",     "Klein",        "Pratt",      "Briggs",      "Parsons",   "McLaughlin",   "Zimmerman",
    "Buchanan",    "Moran",        "Brady",      "Holloway",    "Brock",     "Poole",        "Logan",
    "Marsh",       "Drake",        "Abbott",     "Sparks",      "Norton",    "Huff",         "Massey",
    "Lloyd",       "Carson",       "Bowers",     "Barton",      "Lamb",      "Casey",        "Boone",
    "Mathis",      "Wilkins",      "Underwood",  "Hogan",       "Phelps",    "McGuire",      "Bridges",
    "Nash",        "Summers",      "Atkins",     "Fischer",     "Koch",      "Braun",        "Krause",
    "Hartmann",    "Lange",        "Vogel",      "Schaefer",    "Bauer",     "Richter",      "Lindquist",
    "Nilsson",     "Gustafson",    "Dubois",     "Girard",      "LaFleur",   "Boucher",      "Flanagan",
    "Donnelly",    "Brennan"};

constexpr std::string_view kSurnameStems[] = {
    "Ash", "Brad", "Brook",  "Burn", "Cald",  "Chat",  "Claren", "Cran", "Dun",  "Eg",    "Fair", "Fern",
    "Hal", "Hart", "Hather", "Holm", "Kings", "Lang",  "Lock",   "Mar",  "Mid",  "North", "Oak",  "Pen",
    "Rad", "Ren",  "Rush",   "Stan", "Stock", "Thorn", "Wel",    "West", "Whit", "Wil",   "Win",  "Wood"};

constexpr std::string_view kSurnameEndings[] = {"ley",   "ton",  "ford",  "wood",  "field", "by",   "well",
                                                "worth", "ham",  "more",  "stead", "ridge", "wick", "dale",
                                                "land",  "bury", "hurst", "combe", "shaw",  "brook"};

constexpr std::string_view kMaleNames[] = {
    "John",      "William",  "James",   "George",   "Charles", "Thomas",  "Joseph",  "Henry",     "Samuel",
    "Edward",    "Frank",    "Robert",  "David",    "Harry",   "Walter",  "Albert",  "Fred",      "Arthur",
    "Daniel",    "Benjamin", "Jacob",   "Isaac",    "Andrew",  "Peter",   "Lewis",   "Jesse",     "Elmer",
    "Clarence",  "Ernest",   "Oscar",   "Herbert",  "Roy",     "Ira",     "Alonzo",  "Amos",      "Asa",
    "Calvin",    "Chester",  "Cyrus",   "Jos\351",  "Eli",     "Elijah",  "Enoch",   "Ezra",      "Hiram",
    "Homer",     "Hugh",     "Isaiah",  "Jonas",    "Levi",    "Luther",  "Marion",  "Martin",    "Michael",
    "Milton",    "Ren\351",  "Moses",   "Nathan",   "Nelson",  "Noah",    "Orville", "Otto",      "Patrick",
    "Philip",    "Ralph",    "Reuben",  "Bj\366rn", "Rufus",   "Silas",   "Simon",   "Solomon",   "Stephen",
    "Sylvester", "Theodore", "Ulysses", "Virgil",   "Wesley",  "Wilbur",  "Willis",  "Zachariah", "Abraham",
    "Alfred",    "Allen",    "August",  "Austin",   "Bert",    "Claude",  "Edgar",   "Emil",      "Francis",
    "Gustav",    "Harvey",   "Howard",  "Leon",     "Louis",   "Matthias"};

constexpr std::string_view kFemaleNames[] = {
    "Mary",     "Anna",     "Emma",     "Elizabeth", "Margaret",  "Minnie",    "Ida",       "Bertha",
    "Clara",    "Alice",    "Annie",    "Florence",  "Bessie",    "Grace",     "Ella",      "Sarah",
    "Martha",   "Nellie",   "Laura",    "Carrie",    "Maude",     "Mabel",     "Cora",      "Lillie",
    "Edna",     "Ethel",    "Lula",     "Mattie",    "Pearl",     "Effie",     "Eva",       "Hattie",
    "Jennie",   "Julia",    "Lena",     "Lizzie",    "Lucy",      "Zo\353",    "Myrtle",    "Nancy",
    "Rosa",     "Stella",   "Susan",    "Viola",     "Amanda",    "Catherine", "Charlotte", "Delia",
    "Dora",     "Edith",    "Agn\350s", "Eliza",     "Ellen",     "Emily",     "Esther",    "Fannie",
    "Frances",  "Harriet",  "Helen",    "Jane",      "Josephine", "Katie",     "Louisa",    "Lydia",
    "Mae",      "Matilda",  "Maggie",   "Nora",      "Olive",     "Ren\351e",  "Ollie",     "Rachel",
    "Rebecca",  "Ruth",     "Sadie",    "Sophia",    "Tillie",    "Virginia",  "Amelia",    "Belle",
    "Caroline", "Cordelia", "Elsie",    "Etta",      "Gertrude",  "Irene",     "Isabella",  "Leona",
    "Lottie",   "Marie",    "Mollie",   "Rhoda"};

constexpr std::string_view kMaleNicknames[] = {"Bud",   "Buster", "Doc",  "Red",
                                               "Sonny", "Jack",   "Pete", "Dutch"};

constexpr std::string_view kFemaleNicknames[] = {"Sis", "Dolly", "Babe", "Polly",
                                                 "Tot", "Pet",   "Nan",  "Birdie"};

constexpr std::string_view kPlaces[] = {"Velmora",
                                        "Mill Creek",
                                        "Cedar Grove",
                                        "Harmony",
                                        "Elk Township",
                                        "Pleasant Valley",
                                        "Brush Creek",
                                        "Union Township",
                                        "Salem",
                                        "Fairview",
                                        "Oak Hill",
                                        "North Velmora",
                                        "Walnut Grove",
                                        "Sugar Creek",
                                        "Liberty",
                                        "Franklin Township",
                                        "Jackson Township",
                                        "Center Township",
                                        "Clay Township",
                                        "Greenfield",
                                        "Spring Hill",
                                        "Rock Run",
                                        "Deer Creek",
                                        "Bethel",
                                        "Mount Pleasant",
                                        "New Hope",
                                        "Stony Point",
                                        "Willow Bend",
                                        "Hickory Ridge",
                                        "Big Run",
                                        "Laurel",
                                        "Marlow",
                                        "Quorvel",
                                        "Quorvel Station",
                                        "Ashford",
                                        "Bramble Hollow",
                                        "Dunmore",
                                        "Eastbrook",
                                        "Fenwick",
                                        "Glen Ellis",
                                        "Hollins Ford",
                                        "Kettle Run",
                                        "Lost Creek",
                                        "Maple Grove",
                                        "Pine Knob",
                                        "Red Oak",
                                        "Shiloh",
                                        "Tanner's Mill",
                                        "Vell River",
                                        "Whitehall",
                                        "Union Twp., Sec. 14",
                                        "Clay Twp., near Salem",
                                        "Elk Twp., Ridge Road"};

constexpr std::string_view kOccupations[] = {"Laborer",        "Farm Laborer",
                                             "Blacksmith",     "Carpenter",
                                             "Merchant",       "Miller",
                                             "Shoemaker",      "Wagon Maker",
                                             "Teacher",        "Coal Miner",
                                             "Teamster",       "Physician",
                                             "Minister",       "Cooper",
                                             "Mason",          "Harness Maker",
                                             "Saddler",        "Tanner",
                                             "Grocer",         "Clerk",
                                             "Hotel Keeper",   "Druggist",
                                             "Lawyer",         "Painter",
                                             "Plasterer",      "Tailor",
                                             "Stone Cutter",   "Railroad Hand",
                                             "Section Hand",   "Engineer",
                                             "Butcher",        "Baker",
                                             "Millwright",     "Huckster",
                                             "Peddler",        "Saw Mill Hand",
                                             "Tinner",         "Farmer, Stock Dealer",
                                             "Farmer & Miller"};

// Remarks a clerk added after a parent's name.
constexpr std::string_view kParentNotes[] = {"(dec'd)", "(of Ohio)", "(absent)", "(Rev.)", "(Dr.)"};

// Remarks on an entry that have nothing to do with twins, nicknames or missing parents.
constexpr std::string_view kEntryNotes[] = {
    "name added later",   "entered twice",      "born at grandparents'",    "mother died at birth",
    "Dr. Hale attending", "midwife Mrs. O'Day", "corrected, was \"Smyth\"", "name changed, see 1902",
    "lived 3 days",       "entry in pencil"};

} // namespace

std::span<const std::string_view> surnames()
{
    return kSurnames;
}
std::span<const std::string_view> surnameStems()
{
    return kSurnameStems;
}
std::span<const std::string_view> surnameEndings()
{
    return kSurnameEndings;
}
std::span<const std::string_view> maleNames()
{
    return kMaleNames;
}
std::span<const std::string_view> femaleNames()
{
    return kFemaleNames;
}
std::span<const std::string_view> maleNicknames()
{
    return kMaleNicknames;
}
std::span<const std::string_view> femaleNicknames()
{
    return kFemaleNicknames;
}
std::span<const std::string_view> places()
{
    return kPlaces;
}
std::span<const std::string_view> occupations()
{
    return kOccupations;
}
std::span<const std::string_view> parentNotes()
{
    return kParentNotes;
}
std::span<const std::string_view> entryNotes()
{
    return kEntryNotes;
}

} // namespace birth::sample::pools
