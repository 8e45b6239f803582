// The host's cloud services: the signed-in account, the colour-theme download
// and the web addresses plug-ins ask to open. The account comes from
// account.json under the host's home; the download is real HTTP from a
// configurable address, on a worker thread, delivered on the main thread.
#pragma once

#include "kernel/Host.h"
#include "services/ThemesDownload.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lumarch::host {

// Connection results of the account service: 0 connected and entitled,
// 2 signed in without access to the service, anything else no valid account.
inline constexpr int32_t kAccountConnected = 0;
inline constexpr int32_t kAccountNoAccess = 2;
inline constexpr int32_t kAccountNone = 1;

inline constexpr char kProductionThemesUrl[] = "https://themes.tintara.corvane.example/v1/themes";
inline constexpr char kStagingThemesUrl[] = "https://themes-stage.tintara.corvane.example/v1/themes";

class CloudSync : public HostPart {
public:
    struct Account {
        std::string email;
        int32_t result = kAccountNone;
    };

    CloudSync();
    // Cancels a pending download without delivering it.
    ~CloudSync();
    CloudSync(const CloudSync&) = delete;
    CloudSync& operator=(const CloudSync&) = delete;

    // account.json under `home`: {"email": S, "result": N}; none when absent or unreadable.
    static std::optional<Account> readAccount(const std::filesystem::path& home);
    // The address a download uses: the one set for this run, else the "Cloud/Themes URL"
    // preference, else the production address ("TINTARA_STAGE" picks the staging one).
    std::string themesUrl() const;

    // The address plug-ins get: empty unless the account may use the service.
    std::string userEmail() const;
    // Starts a download unless one is pending.
    LMErr request();
    // Ends a pending download early; it is delivered with 101.
    void cancel();
    bool pending() const { return job_ != nullptr; }
    // Delivers a finished download as "LM Tintara Color Themes Changed"; true when one was.
    bool deliverFinished();
    // Waits until the pending download has finished (bounded by its time-out), then
    // delivers it. False when nothing was pending or it did not finish in time.
    bool waitAndDeliver();
    // Sends "LM IMS Connection Established" with the account's result.
    void announceAccount();

    Account account;
    std::optional<std::string> themesUrlOverride;
    DownloadLimits limits;
    std::vector<std::string> openedUrls;
    int requests = 0;
    std::optional<LMErr> lastResult;
    // The last document a download delivered whole, for the host's own theme browser.
    std::string lastThemes;
    // The account service connects on the loop's first turn, once the application has started.
    bool announcePending = false;

private:
    struct Job {
        std::thread thread;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        DownloadResult result;
    };
    std::unique_ptr<Job> job_;
    int loopHandler_ = 0;
};

// The running host's cloud services (null when none run); made by registerCloudService,
// dropped by shutDownCloudService or with the host.
CloudSync* cloudSync();
void registerCloudService(Host& host);
void shutDownCloudService();

}  // namespace lumarch::host
