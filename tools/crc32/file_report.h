// What crc32 --info and --check print about a file: lines for a reader, or
// one JSON object for a program (the window reads it). Every fault is named
// with its block; runs of blocks with the same fault share a line.
#pragma once

#include <string>

#include "codec/container_check.h"
#include "codec/container_survey.h"
#include "codec/iso_identity.h"

namespace ostrel::tools {

std::string SurveyText(const std::string& path, const codec::ContainerSurvey& survey);
std::string SurveyJson(const std::string& path, const codec::ContainerSurvey& survey);

std::string IsoText(const std::string& path, const codec::IsoIdentity& identity);
std::string IsoJson(const std::string& path, const codec::IsoIdentity& identity);

std::string CheckText(const std::string& path, const codec::ContainerCheck& check);
std::string CheckJson(const std::string& path, const codec::ContainerCheck& check);

// The object --json prints when the file cannot be read: `line` is what
// the plain form prints.
std::string ErrorJson(const std::string& path, const std::string& line);

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace ostrel::tools
