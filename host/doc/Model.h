// The reference host's open documents, the undo transaction around each
// plug-in message, and the alerts and progress runs the user sees.
#pragma once

#include "doc/AlertQueue.h"
#include "doc/DocState.h"
#include "doc/Handles.h"
#include "doc/ProgressIndicator.h"

#include "lmsdk/LMTypes.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lumarch::doc {

struct Document {
    uint32_t serial = 0;
    std::string name;
    std::string file;
    DocState s;
};

template <class H>
H handleOf(const Document& doc, Id id)
{
    return id ? handleOf<H>(doc.serial, id) : nullptr;
}

class Model {
public:
    // Documents: the last of the list is in front.
    const std::vector<std::unique_ptr<Document>>& docs() const { return docs_; }
    Document* front() const { return docs_.empty() ? nullptr : docs_.back().get(); }
    Document& newDocument(const std::string& name, int32_t colorModel);
    // A document read from a file comes to the front with a serial of its own.
    Document& open(std::unique_ptr<Document> doc);
    // A document with the None and Registration swatches and one layer.
    static void seedDocument(DocState& s);
    void close(Document* doc);
    void bringToFront(Document* doc);
    // Behind every other open document, as a library the host keeps open is.
    void sendToBack(Document* doc);
    Document* bySerial(uint32_t serial) const;

    // Transactions: one undo step per outermost plug-in message; a nested
    // message's changes join it. Rolling back puts back, from the journal, the
    // state the innermost running message began with.
    void beginTransaction();
    void endTransaction();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    void setUndoTexts(std::string undo, std::string redo);
    void setSilent(bool silent) { silent_ = silent; }
    bool undo(Document& doc);
    bool redo(Document& doc);

    // Alerts and the progress indicator, which scripts and tests answer and read.
    AlertQueue alerts;
    ProgressIndicator progress;

    // How spot colours are shown: an application setting, not a document's.
    int32_t spotColorMode() const { return spotColorMode_; }
    void setSpotColorMode(int32_t mode) { spotColorMode_ = mode; }

private:
    std::vector<std::unique_ptr<Document>> docs_;
    uint32_t nextSerial_ = 1;
    int depth_ = 0;
    int32_t spotColorMode_ = 0;
    std::string undoText_, redoText_;
    bool silent_ = false;
};

LMColor toColor(const Document& doc, const Paint& p);
// "PARM" for kinds out of range or handles of another document.
LMErr fromColor(const Document& doc, const LMColor& c, Paint& p);

// Localisable text shows as everything after the first '='.
std::string localize(const std::string& key);

}  // namespace lumarch::doc
