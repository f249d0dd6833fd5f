#include "platform/graphics/FontconfigWarmUp.h"
#include <fontconfig/fontconfig.h>
#include <mutex>

namespace {
std::mutex g_mutex;
FontconfigWarmUp* g_running = nullptr;
std::thread* g_thread = nullptr;
} // namespace

FontconfigWarmUp::FontconfigWarmUp()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_running)
        return; // one warm-up is enough
    thread_ = std::thread([] { FcInit(); });
    g_running = this;
    g_thread = &thread_;
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (thread_.joinable())
        thread_.join();
    if (g_running == this) {
        g_running = nullptr;
        g_thread = nullptr;
    }
}

void FontconfigWarmUp::waitForAny()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_thread && g_thread->joinable())
        g_thread->join();
}
