// Opening a web address in the system's browser. Every address is written to the console,
// so a headless run shows what the game would have opened without opening anything.
#pragma once

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace platform {

class SdlBrowser final : public engine::Browser {
public:
    // With `openForReal` false (headless) addresses are only logged.
    SdlBrowser(engine::Log& log, bool openForReal);
    void openUrl(const std::string& url) override;

private:
    engine::Log& m_log;
    bool m_openForReal;
};

}  // namespace platform
