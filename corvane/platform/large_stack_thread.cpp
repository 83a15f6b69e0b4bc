// Threads with a chosen stack size on pthreads.
#include "platform/large_stack_thread.h"

#include <pthread.h>

#include <string>

namespace platform {

namespace {

struct Start {
  void (*body)(void*);
  void* data;
  std::string name;
};

void* thread_main(void* p) {
  auto* start = static_cast<Start*>(p);
  pthread_setname_np(pthread_self(), start->name.c_str());
  start->body(start->data);
  return nullptr;
}

}  // namespace

bool run_on_large_stack_thread(std::size_t stack_size, std::string_view name, void (*body)(void*),
                               void* data) {
  Start start{body, data, std::string(name.substr(0, 15))};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = pthread_attr_setstacksize(&attr, stack_size) == 0;
  pthread_t thread;
  ok = ok && pthread_create(&thread, &attr, thread_main, &start) == 0;
  pthread_attr_destroy(&attr);
  if (!ok) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace platform
