#include "adapter/subscriptions.h"

#include <gtest/gtest.h>

#include "runner/codec.h"
#include "runtime/kernel.h"
#include "runtime/module/ids.h"

namespace adapter {
namespace {

using runtime::module::id_of;

// The events of a taken list, read back through the protocol's decoder.
std::vector<runner_protocol::Event> decoded(runner_protocol::EncodedSignalEvents signal) {
  runner_protocol::EncodedEventsUpdate update;
  update.signals.push_back(std::move(signal));
  std::vector<std::uint8_t> bytes;
  runner_protocol::encode_events_update(update, bytes);
  auto message = runner_protocol::decode_message(bytes);
  if (!message.ok()) {
    ADD_FAILURE() << message.error().message;
    return {};
  }
  return std::get<runner_protocol::EventsUpdate>(*message).signals.at(0).events;
}

// Signal 1 has two elements in slots 0 and 1; signal 2 has one element sharing slot 1; signal 3 is slot 2.
SignalMap three_signals() { return {{0, 2, 3, 4}, {id_of(0), id_of(1), id_of(1), id_of(2)}}; }

struct Book {
  Subscriptions subscriptions{three_signals()};
  runtime::observer::EventBuffer buffer{std::make_shared<std::atomic<bool>>(false)};
  std::vector<runtime::SignalState> values = std::vector<runtime::SignalState>(3);
};

TEST(Subscriptions, SharedSlotsAreWatchedOnce) {
  Book book;
  book.values[1].value = 7;
  std::vector<SignalElementId> both = {{1, 1}, {2, 0}, {1, 1}};
  book.subscriptions.subscribe(both, &book.buffer, book.values);
  EXPECT_EQ(book.subscriptions.size(), 2u);
  EXPECT_EQ(book.buffer.subscribed_count(), 1u);
  // Each new subscription starts with the element's current value.
  auto first = book.subscriptions.take_events();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(decoded(std::move(first[0])), (std::vector<runner_protocol::Event>{{{0, 0}, 7}}));

  std::vector<SignalElementId> one = {{2, 0}};
  book.subscriptions.unsubscribe(one, &book.buffer);
  EXPECT_EQ(book.buffer.subscribed_count(), 1u);
  std::vector<SignalElementId> other = {{1, 1}};
  book.subscriptions.unsubscribe(other, &book.buffer);
  EXPECT_EQ(book.buffer.subscribed_count(), 0u);
}

TEST(Subscriptions, UnknownElementsAreIgnored) {
  Book book;
  std::vector<SignalElementId> unknown = {{1, 2}, {4, 0}, {3, 1}};
  book.subscriptions.subscribe(unknown, &book.buffer, book.values);
  EXPECT_EQ(book.subscriptions.size(), 0u);
  EXPECT_EQ(book.buffer.subscribed_count(), 0u);
  book.subscriptions.unsubscribe(unknown, &book.buffer);
}

TEST(Subscriptions, AMovedRecordKeepsItsEvents) {
  Book book;
  std::vector<SignalElementId> three = {{1, 0}, {1, 1}, {3, 0}};
  book.subscriptions.subscribe(three, &book.buffer, book.values);
  (void)book.subscriptions.take_events();
  std::vector<SignalElementId> first = {{1, 0}};
  book.subscriptions.unsubscribe(first, &book.buffer);
  std::vector<runtime::observer::ObservedEvent> changes = {{5, 1, 9, id_of(2)}, {5, 1, 4, id_of(0)}};
  book.subscriptions.record_events(changes);
  EXPECT_TRUE(changes.empty());
  auto events = book.subscriptions.take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].element_id, (SignalElementId{3, 0}));
  EXPECT_EQ(decoded(std::move(events[0])), (std::vector<runner_protocol::Event>{{{5, 1}, 9}}));
}

TEST(Subscriptions, EventsReachEverySubscriptionOfTheirSlotInOrder) {
  Book book;
  // (1, 1) and (2, 0) share slot 1; slot 0 has no subscription.
  std::vector<SignalElementId> three = {{1, 1}, {2, 0}, {3, 0}};
  book.subscriptions.subscribe(three, &book.buffer, book.values);
  (void)book.subscriptions.take_events();
  std::vector<runtime::observer::ObservedEvent> changes = {
      {1, 0, 10, id_of(1)}, {1, 0, 20, id_of(1)}, {2, 0, 30, id_of(2)}, {2, 0, 40, id_of(0)},
      {3, 0, 50, id_of(1)}, {3, 1, 60, id_of(2)}, {3, 1, 70, id_of(2)}};
  book.subscriptions.record_events(changes);
  EXPECT_TRUE(changes.empty());
  auto events = book.subscriptions.take_events();
  ASSERT_EQ(events.size(), 3u);
  std::vector<runner_protocol::Event> shared = {{{1, 0}, 10}, {{1, 0}, 20}, {{3, 0}, 50}};
  EXPECT_EQ(events[0].element_id, (SignalElementId{1, 1}));
  EXPECT_EQ(decoded(std::move(events[0])), shared);
  EXPECT_EQ(events[1].element_id, (SignalElementId{2, 0}));
  EXPECT_EQ(decoded(std::move(events[1])), shared);
  EXPECT_EQ(events[2].element_id, (SignalElementId{3, 0}));
  EXPECT_EQ(decoded(std::move(events[2])),
            (std::vector<runner_protocol::Event>{{{2, 0}, 30}, {{3, 1}, 60}, {{3, 1}, 70}}));

  // Recorded again after an unsubscription: the slot's remaining subscription still gets them.
  std::vector<SignalElementId> one = {{1, 1}};
  book.subscriptions.unsubscribe(one, &book.buffer);
  std::vector<runtime::observer::ObservedEvent> later = {{4, 0, 80, id_of(1)}, {4, 0, 90, id_of(2)}};
  book.subscriptions.record_events(later);
  events = book.subscriptions.take_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].element_id, (SignalElementId{3, 0}));
  EXPECT_EQ(decoded(std::move(events[0])), (std::vector<runner_protocol::Event>{{{4, 0}, 90}}));
  EXPECT_EQ(events[1].element_id, (SignalElementId{2, 0}));
  EXPECT_EQ(decoded(std::move(events[1])), (std::vector<runner_protocol::Event>{{{4, 0}, 80}}));
}

TEST(Subscriptions, ClearingForgetsEverySubscription) {
  Book book;
  std::vector<SignalElementId> two = {{1, 0}, {3, 0}};
  book.subscriptions.subscribe(two, &book.buffer, book.values);
  book.subscriptions.pending_reports.push_back({});
  book.subscriptions.range_end = {8, 0};
  book.subscriptions.clear(&book.buffer);
  EXPECT_EQ(book.subscriptions.size(), 0u);
  EXPECT_EQ(book.buffer.subscribed_count(), 0u);
  EXPECT_TRUE(book.subscriptions.pending_reports.empty());
  EXPECT_EQ(book.subscriptions.range_end, (runner_protocol::LogicalTime{8, 0}));
}

}  // namespace
}  // namespace adapter
