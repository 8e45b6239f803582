// The reference host's open documents, the undo transaction around each
// plug-in message, and the services around them that tests and scripts
// steer (alert answers, fault injection).
#pragma once

#include "doc/DocState.h"
#include "doc/Handles.h"
#include "kernel/OperationFaults.h"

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

// One run of the progress indicator, as the user saw it.
struct ProgressRun {
    std::string title;
    int32_t total = 0;
    int32_t done = 0;
    bool stopped = false;
};

struct AlertRecord {
    std::string kind;
    std::string text;
    int32_t answer = 0;
};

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

    // Fault injection: the nth call of an operation (counted from now) fails with code.
    void addFault(const std::string& op, int nth, LMErr code) { host::operationFaults().add(op, nth, code); }
    void clearFaults() { host::operationFaults().clear(); }

    // Alerts: answered from the queue, else with the default button; all logged.
    void queueAnswers(const std::vector<int32_t>& answers);
    const std::vector<AlertRecord>& alerts() const { return alerts_; }
    // The log so far, emptied.
    std::vector<AlertRecord> takeAlerts();
    // Logs an alert the host itself reports, without taking a queued answer.
    void logAlert(AlertRecord record) { alerts_.push_back(std::move(record)); }
    int32_t alert(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                  const char* dontShowKey, bool* suppressNow);
    void beep();

    // How spot colours are shown: an application setting, not a document's.
    int32_t spotColorMode() const { return spotColorMode_; }
    void setSpotColorMode(int32_t mode) { spotColorMode_ = mode; }

    // Progress indicator: the user stops the next run once `steps` steps are done.
    void stopNextProgressAfter(int32_t steps) { stopAfter_ = steps; }
    LMErr beginProgress(const std::string& title, int32_t total);
    LMErr progressDone(int32_t done);
    LMErr progressStopped(bool& stopped);
    LMErr endProgress();
    // The runs so far, emptied.
    std::vector<ProgressRun> takeProgressRuns();

    void reset();

private:
    std::vector<std::unique_ptr<Document>> docs_;
    uint32_t nextSerial_ = 1;
    int depth_ = 0;
    int32_t spotColorMode_ = 0;
    std::string undoText_, redoText_;
    bool silent_ = false;
    std::deque<int32_t> answers_;
    std::vector<AlertRecord> alerts_;
    std::set<std::string> suppressed_;
    std::vector<ProgressRun> progress_;
    bool progressOpen_ = false;
    int32_t stopAfter_ = -1;
};

Model& model();

LMColor toColor(const Document& doc, const Paint& p);
// "PARM" for kinds out of range or handles of another document.
LMErr fromColor(const Document& doc, const LMColor& c, Paint& p);

// Localisable text shows as everything after the first '='.
std::string localize(const std::string& key);

}  // namespace lumarch::doc
