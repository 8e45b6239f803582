/*
 * Gives plug-ins the signed-in account and a colour-theme download that runs on a worker thread.
 * At registration the account is read from account.json in the home folder and an announcement is
 * queued. A main-loop handler installed by the constructor broadcasts that announcement and, on
 * every pass, delivers a finished download as a colour-themes notification. request starts at most
 * one job at a time, and the worker only fills its Job; joining and broadcasting happen on the
 * main thread in deliverFinished. The destructor removes the loop handler before cancelling and
 * joining any running job.
 */
#include "services/CloudSync.h"

#include "kernel/OperationFaults.h"
#include "lmsdk/LMCloudSyncSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lumarch::host {
namespace {

// Slack beyond the transfer's own time-out for the worker to notice and end.
constexpr auto kWaitMargin = std::chrono::milliseconds(2000);

void broadcast(const char* type, void* data)
{
    // When Services does not exist, nothing is broadcast.
    if (Services::exists()) Services::instance().broadcast(type, data);
}

}  // namespace

CloudSync::CloudSync()
{
    loopHandler_ = addLoopHandler([this] {
        // The flag is cleared first, so the account is announced once, on the first loop pass
        // after registration.
        if (announcePending) {
            announcePending = false;
            announceAccount();
        }
        deliverFinished();
    });
}

CloudSync::~CloudSync()
{
    // The handler is removed first, so the loop cannot deliver into an object that is being
    // destroyed while the worker is joined.
    removeLoopHandler(loopHandler_);
    if (job_) {
        job_->cancel = true;
        // Joining waits for the download to end. Its result is dropped without a broadcast.
        job_->thread.join();
    }
}

std::optional<CloudSync::Account> CloudSync::readAccount(const std::filesystem::path& home)
{
    // An empty home, a missing or unparsable file, or a root that is not an object all give no
    // account.
    if (home.empty()) return std::nullopt;
    std::ifstream in(home / "account.json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    rapidjson::Document d;
    d.Parse(text.str().c_str());
    if (d.HasParseError() || !d.IsObject()) return std::nullopt;
    Account a;
    // A missing or wrongly typed field keeps Account's default.
    if (auto it = d.FindMember("email"); it != d.MemberEnd() && it->value.IsString()) a.email = it->value.GetString();
    if (auto it = d.FindMember("result"); it != d.MemberEnd() && it->value.IsInt()) a.result = it->value.GetInt();
    return a;
}

std::string CloudSync::themesUrl() const
{
    // Precedence: the explicit override, then the "Cloud/Themes URL" preference if it holds a
    // string, then the staging address when TINTARA_STAGE is set to any value, and otherwise
    // production.
    if (themesUrlOverride) return *themesUrlOverride;
    if (Services::exists())
        if (auto* v = Services::instance().preferences.get("Cloud/Themes URL"))
            if (auto* s = std::get_if<std::string>(v)) return *s;
    return std::getenv("TINTARA_STAGE") ? kStagingThemesUrl : kProductionThemesUrl;
}

std::string CloudSync::userEmail() const
{
    // Only the connected and no-access results count as signed in; every other result yields an
    // empty address.
    bool signedIn = account.result == kAccountConnected || account.result == kAccountNoAccess;
    return signedIn ? account.email : std::string();
}

LMErr CloudSync::request()
{
    ++requests;
    // A request made while a job runs is counted but starts no second download.
    if (job_) return kLMNoErr;
    auto job = std::make_unique<Job>();
    Job* raw = job.get();
    std::string url = themesUrl();
    // The URL and limits are copied into the worker, so later changes do not affect a running
    // download.
    DownloadLimits l = limits;
    raw->thread = std::thread([raw, url, l] {
        raw->result = downloadThemes(url, l, raw->cancel);
        // `done` is set after `result`, and deliverFinished reads the result only after seeing
        // `done` and joining the thread.
        raw->done = true;
    });
    job_ = std::move(job);
    return kLMNoErr;
}

void CloudSync::cancel()
{
    if (job_) job_->cancel = true;
}

bool CloudSync::deliverFinished()
{
    if (!job_ || !job_->done) return false;
    // job_ is emptied before the broadcast, so a listener may start a new request from inside the
    // notification.
    std::unique_ptr<Job> job = std::move(job_);
    job->thread.join();
    DownloadResult& r = job->result;
    LMColorThemesDownload data{};
    data.result = r.result;
    data.httpStatus = r.httpStatus;
    if (r.result == kLMNoErr) {
        // Listeners see the body only during the broadcast; afterwards it is moved into
        // lastThemes.
        data.body = r.body.data();
        data.size = r.body.size();
    }
    // On failure the body and size stay zero, and lastThemes keeps the previous download.
    lastResult = r.result;
    broadcast(lm::notifier::kColorThemesChanged, &data);
    if (r.result == kLMNoErr) lastThemes = std::move(r.body);
    return true;
}

bool CloudSync::waitAndDeliver()
{
    if (!job_) return false;
    // Waits up to the transfer time-out plus the margin, polling every 5 ms. For example, a
    // timeoutMs of 10000 waits at most 12 s.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.timeoutMs) + kWaitMargin;
    while (!job_->done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // If the worker has not finished by the deadline, nothing is delivered and the job stays
    // pending.
    return deliverFinished();
}

void CloudSync::announceAccount()
{
    int32_t result = account.result;
    broadcast(lm::notifier::kIMSConnectionEstablished, &result);
}

CloudSync* cloudSync() { return Host::exists() ? Host::instance().findPart<CloudSync>() : nullptr; }

namespace {

LMErr getUserAccount(char* email, size_t capacity, size_t* length)
{
    LM_HOST_OPERATION("CloudSync.GetUserAccount");
    // A null buffer is allowed only with zero capacity, which asks for the length alone.
    if (!cloudSync() || (!email && capacity)) return kLMBadParameterErr;
    std::string e = cloudSync()->userEmail();
    if (length) *length = e.size();
    if (capacity == 0) return kLMNoErr;
    // Truncates to capacity - 1 bytes and always terminates, while *length gives the full size.
    // For example, a 20-byte address with capacity 8 copies 7 bytes and reports 20.
    size_t n = std::min(e.size(), capacity - 1);
    std::memcpy(email, e.data(), n);
    email[n] = 0;
    return kLMNoErr;
}

LMErr requestThemes()
{
    LM_HOST_OPERATION("CloudSync.RequestThemes");
    // Without the cloud part, requesting reports a can't-happen error, while cancelling below
    // still succeeds.
    return cloudSync() ? cloudSync()->request() : kLMCantHappenErr;
}

LMErr cancelThemesRequest()
{
    LM_HOST_OPERATION("CloudSync.CancelThemesRequest");
    if (cloudSync()) cloudSync()->cancel();
    return kLMNoErr;
}

LMErr openUrl(const char* url)
{
    LM_HOST_OPERATION("CloudSync.OpenURL");
    if (!url || !cloudSync()) return kLMBadParameterErr;
    // A headless host opens nothing; it keeps the address for scripts to see.
    cloudSync()->openedUrls.emplace_back(url);
    return kLMNoErr;
}

const LMCloudSyncSuite kCloudSync = {.GetUserAccount = getUserAccount,
                                     .RequestThemes = requestThemes,
                                     .CancelThemesRequest = cancelThemesRequest,
                                     .OpenURL = openUrl};

}  // namespace

void registerCloudService(Host& host)
{
    auto& cloud = host.attach<CloudSync>();
    // The account is set, and its announcement queued, only when the file could be read and
    // parsed.
    if (auto a = CloudSync::readAccount(homeFolder())) {
        cloud.account = *a;
        cloud.announcePending = true;
    }
    host.suites().add(kLMCloudSyncSuite, kLMCloudSyncSuiteVersion, &kCloudSync);
}

void shutDownCloudService()
{
    if (Host::exists()) Host::instance().detach<CloudSync>();
}

}  // namespace lumarch::host
