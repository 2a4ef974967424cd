/*
 * Turns the program's arguments into one StartRequest: a folder to open in a window, a job to do
 * without one, or a message and the status to end with. readCommandLine drops the window system's
 * options, hands the rest to Qt's parser, then checks help and version, repeated options,
 * combinations, the fields of each job and, last, the folder. The first check that fails returns
 * at once through usageError, so the order of the checks decides which message appears. Nothing is
 * printed here and nothing ends the program: the caller acts on the request.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

#include "core/records/FolderBooks.h"
#include "shared/export/ExportFile.h"
#include "shared/export/ExportFormatTexts.h"
#include "shared/files/FileNames.h"

namespace birth {

namespace {

// The translation context of these texts.
struct CommandLine {
    // The name given to the macro is the key under which translations of these texts are looked
    // up. Changing it without the translation files leaves the texts in English.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The other fields keep their defaults. With exitStatus set, opensWindow() is false whatever they
// hold.
StartRequest ending(int status, const QString& message)
{
    StartRequest request;
    request.exitStatus = status;
    request.message = message;
    return request;
}

// Adds the program's name and the line end, so `problem` is passed without either.
StartRequest usageError(const QString& problem)
{
    return ending(kUsageErrorStatus, QStringLiteral("birth-records: ") + problem + QLatin1Char('\n'));
}

// Takes the first folder that still holds books, so the list must come newest first. Folders since
// emptied or removed are passed over, and an empty list gives the current folder.
QString lastFolder(const QString& currentFolder, const QStringList& recentFolders)
{
    for (const QString& folder : recentFolders) {
        if (folderHoldsBooks(toFileName(folder)))
            return folder;
    }
    return currentFolder;
}

// "1880-1885", "1880-", "-1885" or "1883"; nothing when the text is none of these.
std::optional<YearWindow> yearWindowOf(const QString& text)
{
    // Each of the three parts may be missing, so the pattern also fits "" and "-". The test for
    // two empty year groups turns those away.
    const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})?(-)?(\\d{1,4})?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    // An empty group becomes an open end, not the year 0. toInt() cannot fail, as the pattern lets
    // only one to four digits through.
    const auto year = [&match](int part) {
        return match.captured(part).isEmpty() ? std::nullopt
                                              : std::optional<int>(match.captured(part).toInt());
    };
    // Without a dash the one year is both ends: "1883" gives 1883 to 1883.
    if (match.captured(2).isEmpty())
        return YearWindow{year(1), year(1)};
    // "1880-" gives 1880 and no end, "-1885" no start and 1885.
    return YearWindow{year(1), year(3)};
}

// Blanks alone count as nothing given, just like an option left out, whose value is an empty
// string.
bool isGiven(const QString& field)
{
    return !field.trimmed().isEmpty();
}

// The options of Qt's window system, which the window's application takes out of the
// command line for itself: the command line is read before it exists, and leaves them
// to it. The first take a value; either may begin with one dash or two.
constexpr std::string_view kWindowSystemOptionsWithValue[] = {
    // QGuiApplication's, and those of its platform for X11
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "geometry", "title", "icon", "display", "name", "visual",
    // QApplication's, and QCoreApplication's for debugging
    "style", "stylesheet", "qmljsdebugger"};
constexpr std::string_view kWindowSystemFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                                   "dograb",  "qdebug",      "qdevel"};

// Compares whole names, case included, and without dashes: "title" fits, "titles" and "Title" do
// not.
bool isOneOf(QStringView name, std::span<const std::string_view> options)
{
    return std::ranges::any_of(options, [name](std::string_view option) {
        return name == QLatin1String(option.data(), static_cast<qsizetype>(option.size()));
    });
}

QStringList withoutWindowSystemOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The program's own name at index 0 stays, since the parser skips the first entry unread.
        // Arguments without a dash stay too: they are folders or the values of our options.
        const QString& argument = arguments[i];
        // "--title" is ours; X11's own is "-title".
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--title") ||
            argument.startsWith(QLatin1String("--title="))) {
            kept.append(argument);
            continue;
        }
        // "-style" and "--style" both leave "style". This is a view into `argument`, so it must
        // not outlive it.
        const QStringView option =
            QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // With "-style=fusion" the value sits in the same argument, so only this one is dropped.
        // For "-style" alone indexOf gives -1 and the next test decides.
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        if (equals >= 0 && isOneOf(option.first(equals), kWindowSystemOptionsWithValue))
            continue;
        // In "-platform offscreen" the extra step passes over "offscreen", which would otherwise
        // be kept and read as a folder. When the option comes last, i moves past the end and the
        // loop stops.
        if (isOneOf(option, kWindowSystemOptionsWithValue))
            ++i; // and its value
        else if (!isOneOf(option, kWindowSystemFlags))
            kept.append(argument);
    }
    return kept;
}

// The format of --report: text unless --format says csv.
std::optional<ReportFormat> reportFormatOf(const QString& format)
{
    // The parser gives an empty value for an option not given, so --report alone arrives here as
    // "" and means text.
    if (format.isEmpty() || format == QLatin1String("text"))
        return ReportFormat::Text;
    if (format == QLatin1String("csv"))
        return ReportFormat::Csv;
    return std::nullopt;
}

// Qt's French translation leaves these of the parser's own options in English; ours
// carry them, so that --help is whole in each of the program's languages.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};
} // namespace

StartRequest readCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const std::function<QStringList()>& recentFolders)
{
    // Every option has to be added before parse(), which fails on a name it does not know. --help
    // lists the options in the order they are added.
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and "
        "velmora2.vlm of a folder."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption lastFolderOption(
        QStringLiteral("last-folder"),
        CommandLine::tr("Open the folder opened last, or the current folder the first time."));
    parser.addOption(lastFolderOption);
    // The value name, "file" here, is what makes the parser demand a value. Options declared
    // without one, such as --no-links, are plain switches.
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        CommandLine::tr("Write every record of the folder, in name order, to <file> and end, in the "
                        "format --format names or else the one of the file's type: %1. No window is shown.")
            .arg(formatsByTypeText()),
        CommandLine::tr("file", "the value of --export in --help"));
    parser.addOption(exportOption);
    const QCommandLineOption noLinksOption(
        QStringLiteral("no-links"),
        CommandLine::tr("With --export: one generation, each parent written on their own and not linked "
                        "to the record of their own birth."));
    parser.addOption(noLinksOption);
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        CommandLine::tr("With --export: write the file as %1. With --report: text or csv.")
            .arg(formatChoicesText()),
        CommandLine::tr("id", "the value of --format in --help"));
    parser.addOption(formatOption);
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        CommandLine::tr(
            "Print the register overview (births per year and decade, pages, places, residences and "
            "surnames) and the lines to check to standard output and end. No window is shown."));
    parser.addOption(reportOption);
    const QCommandLineOption findOption(
        QStringLiteral("find"),
        CommandLine::tr(
            "Print the records whose name fits <name> (last name, then first names), in name order, as "
            "CSV to standard output and end. No window is shown."),
        CommandLine::tr("name", "the value of --find in --help"));
    const QCommandLineOption familyOption(
        QStringLiteral("family"),
        CommandLine::tr("Print the family of the first record whose name fits <name>, as --find finds it: "
                        "its parents and their own birth records, its brothers and sisters, its children "
                        "and its ancestors, as text to standard output, and end. No window is shown."),
        CommandLine::tr("name", "the value of --family in --help"));
    const QCommandLineOption bornOption(
        QStringLiteral("born"),
        CommandLine::tr("With --find: born in these years, such as 1880-1885, 1880- or -1885."),
        CommandLine::tr("from-to", "the value of --born in --help"));
    const QCommandLineOption placeOption(
        QStringLiteral("place"),
        CommandLine::tr("With --find: a word of the birth place or residence begins so."),
        CommandLine::tr("place", "the value of --place in --help"));
    const QCommandLineOption parentOption(
        QStringLiteral("parent"),
        CommandLine::tr("With --find: the father or the mother fits <parent> as a name does."),
        CommandLine::tr("parent", "the value of --parent in --help"));
    const QCommandLineOption soundsLikeOption(
        QStringLiteral("sounds-like"),
        CommandLine::tr("With --find: last names that sound like the one given."));
    const QCommandLineOption variantsOption(
        QStringLiteral("variants"),
        CommandLine::tr(
            "With --find: first names also match their abbreviations and familiar forms (Wm, Bill)."));
    const QCommandLineOption titleOption(
        QStringLiteral("title"),
        CommandLine::tr("With --export or --find: the register's title, in place of the program's name."),
        CommandLine::tr("title", "the value of --title in --help"));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"), CommandLine::tr("With --export: say on standard error what was written."));
    // An option declared above but left out of this list would be unknown to the parser, and a
    // user who gave it would get a usage error.
    for (const QCommandLineOption& option : {findOption, familyOption, bornOption, placeOption, parentOption,
                                             soundsLikeOption, variantsOption, titleOption, verboseOption})
        parser.addOption(option);
    parser.addPositionalArgument(CommandLine::tr("folder", "the folder argument in --help"),
                                 CommandLine::tr("The folder of the books; the current folder "
                                                 "when none is given."),
                                 CommandLine::tr("[folder]", "the folder argument in --help"));

    // parse() only reports a failure, where process() would print and end the program by itself.
    // It fails on an unknown option and on one whose value is missing.
    if (!parser.parse(withoutWindowSystemOptions(arguments)))
        return usageError(parser.errorText());
    // Comes before the checks of combinations, so "--help --no-links" still prints the help with
    // status 0. An unknown option beside --help has already failed in parse().
    if (parser.isSet(helpOption))
        return ending(0, parser.helpText());
    if (parser.isSet(versionOption))
        return ending(0, QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    // The second would leave the first unread.
    const QStringList given = parser.optionNames();
    // optionNames() has one entry for each time an option was given: "--find A --find B" lists
    // "find" twice, and the count of 2 is refused.
    for (const QString& option : given) {
        if (given.count(option) > 1)
            return usageError(CommandLine::tr("give --%1 once only").arg(option));
    }

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return usageError(CommandLine::tr("give one folder only"));
    if (!folders.isEmpty() && parser.isSet(lastFolderOption))
        return usageError(CommandLine::tr("give a folder or --last-folder, not both"));
    // --format serves two jobs with different choices, so here it is only tied to one of them. Its
    // value is checked in that job's own block.
    if (parser.isSet(formatOption) && !parser.isSet(exportOption) && !parser.isSet(reportOption))
        return usageError(CommandLine::tr("--format goes with --export or --report"));
    if (parser.isSet(noLinksOption) && !parser.isSet(exportOption))
        return usageError(CommandLine::tr("--no-links goes with --export"));
    // With these three refused here, their blocks below need not look for --family.
    if (parser.isSet(familyOption) &&
        (parser.isSet(exportOption) || parser.isSet(findOption) || parser.isSet(reportOption)))
        return usageError(CommandLine::tr("give --family alone, without --find, --export or --report"));
    StartRequest request;
    if (parser.isSet(reportOption)) {
        // Once this has passed, a --format seen in the export block can only be meant for the
        // export.
        if (parser.isSet(exportOption) || parser.isSet(findOption))
            return usageError(CommandLine::tr("give --report alone, without --export or --find"));
        const std::optional<ReportFormat> format = reportFormatOf(parser.value(formatOption));
        if (!format)
            return usageError(CommandLine::tr("--format with --report takes text or csv, not %1")
                                  .arg(parser.value(formatOption)));
        request.report = format;
    }
    if (parser.isSet(exportOption)) {
        const QString file = parser.value(exportOption);
        // A format named by --format wins over the file's type, so the suffix is not looked at in
        // that case. Either lookup gives null when it finds nothing, and past this block an export
        // has a format that is not null.
        if (parser.isSet(formatOption)) {
            request.exportFormat = exportFormatById(parser.value(formatOption).toStdString());
            if (!request.exportFormat)
                return usageError(CommandLine::tr("--format takes %1, not %2")
                                      .arg(formatIdsText(), parser.value(formatOption)));
        } else {
            request.exportFormat = exportFormatFor(file);
            if (!request.exportFormat)
                return usageError(
                    CommandLine::tr("export to a %1 file, not %2").arg(formatSuffixesText(), file));
        }
        // A relative file is taken from the current folder, not from the folder of the books:
        // "births.ged" given in /home/a with the books in /books becomes /home/a/births.ged.
        request.exportFile = absolutePath(file, currentFolder);
    }
    if (parser.isSet(titleOption) && !parser.isSet(exportOption) && !parser.isSet(findOption))
        return usageError(CommandLine::tr("--title goes with --export or --find"));
    if (parser.isSet(verboseOption) && !parser.isSet(exportOption))
        return usageError(CommandLine::tr("--verbose goes with --export"));
    // Empty when --title is missing or blank, which stands for the program's name.
    request.title = parser.value(titleOption).trimmed();
    request.verbose = parser.isSet(verboseOption);
    request.links = !parser.isSet(noLinksOption);
    if (parser.isSet(familyOption)) {
        // A blank name is refused here, but a good one is passed on untrimmed.
        if (!isGiven(parser.value(familyOption)))
            return usageError(CommandLine::tr("--family needs a name"));
        request.family = parser.value(familyOption).toStdU16String();
    }
    // These are read only in the block for --find. Without this check they would be dropped
    // without a word in any other job.
    for (const QCommandLineOption& option :
         {bornOption, placeOption, parentOption, soundsLikeOption, variantsOption}) {
        if (parser.isSet(option) && !parser.isSet(findOption))
            return usageError(CommandLine::tr("--%1 goes with --find").arg(option.names().constFirst()));
    }
    if (parser.isSet(findOption)) {
        if (parser.isSet(exportOption))
            return usageError(CommandLine::tr("give --find or --export, not both"));
        // Fields whose options were not given become empty strings, which the test for an empty
        // query below counts as missing.
        PeopleQuery query;
        query.name = parser.value(findOption).toStdU16String();
        query.place = parser.value(placeOption).toStdU16String();
        query.parent = parser.value(parentOption).toStdU16String();
        query.surnameMatch =
            parser.isSet(soundsLikeOption) ? SurnameMatch::SoundsLike : SurnameMatch::Beginning;
        query.firstNameMatch =
            parser.isSet(variantsOption) ? FirstNameMatch::WithVariants : FirstNameMatch::Beginning;
        if (parser.isSet(bornOption)) {
            // Nothing comes back for text that is no range, such as "abc" or a lone "-". A window
            // that does come back has at least one end set.
            const std::optional<YearWindow> born = yearWindowOf(parser.value(bornOption));
            if (!born)
                return usageError(
                    CommandLine::tr("--born takes years such as 1880-1885, 1880- or -1885, not %1")
                        .arg(parser.value(bornOption)));
            // Only a range with both ends can run backwards. Equal ends pass, which "1883" relies
            // on.
            if (born->from && born->to && *born->from > *born->to)
                return usageError(
                    CommandLine::tr("the years of --born run backwards: %1").arg(parser.value(bornOption)));
            query.born = *born;
        }
        // --find takes a value but it may be blank, as in --find "" --place X. --sounds-like and
        // --variants do not count as fields, since they only change how names are compared.
        if (!isGiven(parser.value(findOption)) && !isGiven(parser.value(placeOption)) &&
            !isGiven(parser.value(parentOption)) && query.born.isOpen())
            return usageError(CommandLine::tr("--find needs a name, or --born, --place or --parent"));
        request.find = std::move(query);
    }

    // A folder beside --last-folder was refused above, so none is lost here. recentFolders() is
    // called in this branch alone, which spares other starts the reading of the list.
    if (parser.isSet(lastFolderOption)) {
        request.folder = lastFolder(currentFolder, recentFolders());
        return request;
    }
    // The current folder is taken as it is, without the checks that a named folder goes through.
    if (folders.isEmpty()) {
        request.folder = currentFolder;
        return request;
    }
    const QString folder = absolutePath(folders.front(), currentFolder);
    // With an error code status() does not throw for a path it cannot look up. If it fails without
    // learning whether the path exists, exists() is false and the user reads "no such folder".
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(toFileName(folder), error);
    if (!std::filesystem::exists(status))
        return usageError(CommandLine::tr("no such folder: %1").arg(shownPath(folders.front())));
    // Tested after existence, because is_directory() is false for a missing path as well and the
    // message would mislead. status() follows symbolic links, so a link to a folder is accepted.
    if (!std::filesystem::is_directory(status))
        return usageError(CommandLine::tr("not a folder: %1").arg(shownPath(folders.front())));
    request.folder = folder;
    return request;
}

} // namespace birth
