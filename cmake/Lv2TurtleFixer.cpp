// Rewrites the dsp.ttl that the framework's LV2 helper generates into what hosts and validators
// expect: plain-unit scale points, float literals for ranges, the plug-in class, licence,
// version and description, and no empty mailbox. Anything it cannot find exactly as expected
// stops the build, so a changed generator never ships half-corrected metadata.
//
// usage: ovalmist-lv2-turtle-fixer BUNDLE_DIR --version X.Y.Z --description TEXT --license URI --class CLASS

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string readFile (const std::filesystem::path& path)
{
    std::ifstream in (path, std::ios::binary);
    if (! in)
        throw Failure ("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Beside the target, then renamed over it: a failed build never leaves a truncated file.
void replaceFile (const std::filesystem::path& path, const std::string& text)
{
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out (temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (! out.flush())
            throw Failure ("cannot write " + temporary.string());
    }
    std::filesystem::rename (temporary, path);
}

double parseNumber (const std::string& token)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars (token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        throw Failure ("not a number: '" + token + "'");
    return value;
}

// Shortest text that reads back as the same value, always with a decimal point (an xsd:decimal
// literal in Turtle) so that validators see a float and not an integer.
std::string floatLiteral (double value)
{
    if (value == 0.0)
        value = 0.0; // no "-0.0"
    char buffer[64];
    const auto [end, error] = std::to_chars (buffer, buffer + sizeof (buffer), (float) value);
    if (error != std::errc())
        throw Failure ("cannot format a number");
    std::string text (buffer, end);
    if (text.find_first_of (".eEn") == std::string::npos)
        text += ".0";
    else if (text.find_first_of ("eE") != std::string::npos)
    {
        // Turtle's exponent form is a double; write the plain decimal instead.
        std::ostringstream plain;
        plain.precision (9);
        plain << std::fixed << value;
        text = plain.str();
        text.erase (text.find_last_not_of ('0') + 1);
        if (text.back() == '.')
            text += '0';
    }
    return text;
}

// The value of "<key> <value>" at the start of a line, with the line's end (" ;" or "\t ;").
struct Field
{
    std::size_t valueBegin, valueEnd;
    std::string value;
};

Field findField (const std::string& block, const std::string& key, std::size_t from = 0)
{
    const auto keyAt = block.find ("\t" + key + " ", from);
    if (keyAt == std::string::npos)
        throw Failure ("missing " + key);
    const auto begin = keyAt + key.size() + 2;
    const auto end = block.find_first_of (" \t\n", begin);
    return { begin, end, block.substr (begin, end - begin) };
}

std::size_t countOf (const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find (part); at != std::string::npos; at = text.find (part, at + part.size()))
        ++count;
    return count;
}

// One "plug:<id> a lv2:Parameter" statement. The framework writes min, max and default in plain
// units but its scale points on a 0..1 scale; every discrete parameter it lists is linear, so the
// i-th of n points lies at min + i (max - min) / (n - 1).
std::string fixParameter (std::string block)
{
    const auto minimum = parseNumber (findField (block, "lv2:minimum").value);
    const auto maximum = parseNumber (findField (block, "lv2:maximum").value);

    for (const auto* key : { "lv2:default", "lv2:minimum", "lv2:maximum" })
    {
        const auto field = findField (block, key);
        block.replace (field.valueBegin, field.valueEnd - field.valueBegin, floatLiteral (parseNumber (field.value)));
    }

    const auto points = countOf (block, "\t\trdf:value ");
    if (points == 1)
        throw Failure ("a single scale point");

    std::size_t at = 0;
    for (std::size_t index = 0; index < points; ++index)
    {
        const auto field = findField (block, "\trdf:value", at);
        const auto normalised = parseNumber (field.value);
        const auto step = std::round (normalised * (double) (points - 1));
        if (std::abs (step - normalised * (double) (points - 1)) > 1.0e-3 || step != (double) index)
            throw Failure ("scale point " + field.value + " is not step " + std::to_string (index));
        const auto plain = minimum + step * (maximum - minimum) / (double) (points - 1);
        const auto text = floatLiteral (plain);
        block.replace (field.valueBegin, field.valueEnd - field.valueBegin, text);
        at = field.valueBegin + text.size();
    }
    return block;
}

void replaceOnce (std::string& text, const std::string& from, const std::string& to)
{
    const auto at = text.find (from);
    if (at == std::string::npos || text.find (from, at + 1) != std::string::npos)
        throw Failure ("expected exactly one '" + from + "'");
    text.replace (at, from.size(), to);
}

std::string turtleString (const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n' || c == '\r')
            throw Failure ("the description must be one line");
        quoted += c;
    }
    return quoted + "\"";
}

struct Options
{
    std::filesystem::path bundle;
    std::string version, description, license, pluginClass;
};

std::string fixDsp (const std::string& original, const Options& options)
{
    // Statements end with " .\n\n"; the plug-in's own statement is the one naming its ports.
    std::vector<std::string> statements;
    for (std::size_t begin = 0; begin < original.size();)
    {
        auto end = original.find (" .\n\n", begin);
        end = end == std::string::npos ? original.size() : end + 4;
        statements.push_back (original.substr (begin, end - begin));
        begin = end;
    }

    std::string fixed;
    int parameters = 0, plugins = 0;
    for (auto& statement : statements)
    {
        if (statement.find ("\ta lv2:Parameter ;") != std::string::npos)
        {
            statement = fixParameter (statement);
            ++parameters;
        }
        else if (statement.find ("\tlv2:port [") != std::string::npos)
        {
            ++plugins;
            int major = 0, minor = 0, patch = 0;
            if (std::sscanf (options.version.c_str(), "%d.%d.%d", &major, &minor, &patch) < 2)
                throw Failure ("version is not X.Y.Z: " + options.version);

            const auto name = findField (statement, "doap:name");
            const auto description = findField (statement, "doap:description");
            if (description.value != name.value)
                throw Failure ("unexpected description " + description.value);
            statement.replace (description.valueBegin, statement.find (" ;\n", description.valueBegin) - description.valueBegin,
                               turtleString (options.description));

            replaceOnce (statement, "\ta lv2:Plugin ;\n", "\ta lv2:Plugin , " + options.pluginClass + " ;\n");
            // The major version is the URI's; minor and micro follow the release numbering.
            const auto minorField = findField (statement, "lv2:minorVersion");
            statement.replace (minorField.valueBegin, minorField.valueEnd - minorField.valueBegin, std::to_string (major));
            const auto microField = findField (statement, "lv2:microVersion");
            statement.replace (microField.valueBegin, microField.valueEnd - microField.valueBegin, std::to_string (minor));
            replaceOnce (statement, "\t\tfoaf:mbox <> ;\n", "");
            replaceOnce (statement, "\tdoap:maintainer [", "\tdoap:license <" + options.license + "> ;\n\tdoap:maintainer [");
            if (findField (statement, "\tdoap:revision").value != "\"" + options.version + "\"")
                throw Failure ("the release revision is not " + options.version);
        }
        fixed += statement;
    }

    if (parameters == 0 || plugins != 1)
        throw Failure ("expected parameters and one plug-in statement");
    return fixed;
}

Options parseArguments (int argc, char** argv)
{
    if (argc < 2)
        throw Failure ("usage: ovalmist-lv2-turtle-fixer BUNDLE_DIR --version X.Y.Z --description TEXT --license URI --class CLASS");

    Options options;
    options.bundle = argv[1];
    const std::map<std::string, std::string*> named { { "--version", &options.version },
                                                      { "--description", &options.description },
                                                      { "--license", &options.license },
                                                      { "--class", &options.pluginClass } };
    for (int i = 2; i < argc; i += 2)
    {
        const auto found = named.find (argv[i]);
        if (found == named.end() || i + 1 >= argc)
            throw Failure (std::string ("unknown or incomplete option ") + argv[i]);
        *found->second = argv[i + 1];
    }
    for (const auto& [option, value] : named)
        if (value->empty())
            throw Failure ("missing " + option);
    return options;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        const auto options = parseArguments (argc, argv);
        const auto dsp = options.bundle / "dsp.ttl";
        replaceFile (dsp, fixDsp (readFile (dsp), options));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "ovalmist-lv2-turtle-fixer: " << error.what() << '\n';
        return 1;
    }
}
