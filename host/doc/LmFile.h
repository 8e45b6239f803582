// Host documents as .lm files: versioned JSON, written through a temporary
// file renamed into place, read back through the model's own operations.
#pragma once

#include "doc/Model.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lumarch::doc {

inline constexpr int kLmFormatVersion = 1;

// The document as a .lm file holds it.
std::string documentText(const Document& doc);
// Empty on success, else the reason.
std::string saveDocument(const Document& doc, const std::filesystem::path& path);
// A new document read from the file, or null with the reason; nothing else changes.
// A file holding what the model's rules refuse is damaged, and the reason names the field.
std::unique_ptr<Document> readDocument(const std::filesystem::path& path, std::string& error);
// The same from the file's text; `source` names it in the reason.
std::unique_ptr<Document> readDocumentText(const std::string& content, const std::string& source, std::string& error);

}  // namespace lumarch::doc
