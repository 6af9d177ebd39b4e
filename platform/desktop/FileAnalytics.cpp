/*
 * Turns each analytics hit into one JSON line at the end of a local file. send() does nothing
 * until the service is supported and createTracker() has set a property id; then it builds the
 * object and hands the text to append(), which first shortens a file that would outgrow its cap.
 */
#include "platform/desktop/FileAnalytics.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace desktop {
namespace {

using services::AnalyticsHit;

constexpr std::array KIND_NAMES{"screenview", "event", "social"};

// A value that is neither int nor string stays null, because object[name] has already made the
// entry.
nlohmann::json toJson(const std::map<std::string, AnalyticsHit::Value>& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : values) {
        nlohmann::json& entry = object[name];
        if (const auto* number = std::get_if<int>(&value))
            entry = *number;
        else if (const auto* text = std::get_if<std::string>(&value))
            entry = *text;
    }
    return object;
}

} // namespace

void FileAnalytics::send(const AnalyticsHit& hit) {
    if (!_supported || !_propertyId)
        return;
    nlohmann::json line = toJson(hit.parameters);
    // Set after the parameters, so these fixed keys win over a parameter of the same name.
    line["property"] = *_propertyId;
    line["time"] = base::Clock::current().date();
    line["hit"] = KIND_NAMES.at(static_cast<std::size_t>(hit.kind));
    line["fields"] = toJson(hit.customFields);
    try {
        // Invalid UTF-8 is replaced, since dump() would otherwise throw an exception that the
        // catch below does not take.
        append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    } catch (const base::InputError& error) {
        base::trace("analytics: ", error.what());
    }
}

void FileAnalytics::append(const std::string& line) const {
    std::error_code absent;
    if (const std::uintmax_t size = std::filesystem::file_size(_file, absent);
        !absent && size + line.size() > _sizeCap) {
        const std::string lines = base::readFile(_file);
        // With a cap of 1000 and a file of 990 bytes, the search starts at 490 and what follows
        // the next line break stays, so no partial line is left at the top. Without a line break
        // the file is emptied.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), _sizeCap / 2));
        base::writeFile(_file, cut == std::string::npos ? "" : lines.substr(cut + 1));
    }
    if (!(std::ofstream(_file, std::ios::app) << line).flush())
        throw base::InputError("cannot write " + _file.string());
}

} // namespace desktop
