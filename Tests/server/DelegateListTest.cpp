// The sign-in clients' observer lists: told in the order of registration, each once,
// and never one that went away, even while the others are being told.
#include "server/DelegateList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::string name;
};

TEST(DelegateListTest, DelegatesAreToldInTheOrderTheyRegisteredEachOnce) {
    Listener first{"first"};
    Listener second{"second"};
    DelegateList<Listener> list;
    list.add(&first);
    list.add(&second);
    list.add(&first);
    std::vector<std::string> told;
    list.notify([&](Listener* listener) { told.push_back(listener->name); });
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));

    told.clear();
    list.remove(&first);
    list.notify([&](Listener* listener) { told.push_back(listener->name); });
    EXPECT_EQ(told, std::vector<std::string>{"second"});
}

TEST(DelegateListTest, ADelegateRemovedWhileAnotherIsToldIsNotTold) {
    Listener first{"first"};
    Listener second{"second"};
    Listener late{"late"};
    DelegateList<Listener> list;
    list.add(&first);
    list.add(&second);
    std::vector<std::string> told;
    list.notify([&](Listener* listener) {
        told.push_back(listener->name);
        if (listener == &first) {
            list.remove(&second);
            // One that registers now waits for the next time.
            list.add(&late);
        }
    });
    EXPECT_EQ(told, std::vector<std::string>{"first"});
}

} // namespace
