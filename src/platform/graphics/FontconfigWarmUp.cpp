#include "platform/graphics/FontconfigWarmUp.h"
#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>
#include <sched.h>

namespace {
std::mutex g_mutex;
FontconfigWarmUp* g_running = nullptr;

// `everywhere`, when given, is the set of processors the thread may use once it has started.
void* warmUp(void* everywhere)
{
    const std::unique_ptr<cpu_set_t> processors(static_cast<cpu_set_t*>(everywhere));
    if (processors)
        pthread_setaffinity_np(pthread_self(), sizeof *processors, processors.get());
    FcInit();
    return nullptr;
}

// Every processor the program may use except the one it is running on now; none when that
// leaves nothing.
bool otherProcessors(const cpu_set_t& everywhere, cpu_set_t& elsewhere)
{
    elsewhere = everywhere;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE)
        CPU_CLR(here, &elsewhere);
    return CPU_COUNT(&elsewhere) > 0;
}
} // namespace

FontconfigWarmUp::FontconfigWarmUp()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_running)
        return; // one warm-up is enough
    auto everywhere = std::make_unique<cpu_set_t>();
    cpu_set_t elsewhere;
    if (sched_getaffinity(0, sizeof *everywhere, everywhere.get()) == 0 && otherProcessors(*everywhere, elsewhere)) {
        everywhere_ = *everywhere;
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) == 0) {
            if (pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0 &&
                pthread_create(&thread_, &attributes, warmUp, everywhere.get()) == 0) {
                everywhere.release(); // the thread's now
                running_ = true;
                startedElsewhere_ = true;
            }
            pthread_attr_destroy(&attributes);
        }
    }
    if (!running_)
        running_ = pthread_create(&thread_, nullptr, warmUp, nullptr) == 0;
    if (running_)
        g_running = this;
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    join();
    if (g_running == this)
        g_running = nullptr;
}

void FontconfigWarmUp::join()
{
    // A warm-up still waiting for the other processor may now take this one, which is about to
    // wait for it. (Should the thread have ended already, the call reaches this thread instead,
    // which may use every one of these processors anyway.)
    if (running_ && startedElsewhere_)
        pthread_setaffinity_np(thread_, sizeof everywhere_, &everywhere_);
    if (running_)
        pthread_join(thread_, nullptr);
    running_ = false;
}

void FontconfigWarmUp::waitForAny()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_running)
        g_running->join();
}
