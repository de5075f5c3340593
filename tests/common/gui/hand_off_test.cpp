// The window hand-off over the per-user local socket, sender and receiver in this process.
#include "common/gui/window_hand_off.h"
#include "tests/gui/gui_test_support.h"

#include <QLocalServer>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class HandOff : public ::testing::Test {
protected:
    void SetUp() override { folders.Create("hand-off"); }
    void TearDown() override { folders.Remove(); }
    std::string Folder() const { return folders.runtime.string(); }
    TestFolders folders;
};

TEST_F(HandOff, SenderReachesTheWindowOfTheCaption) {
    LocalSocketHandOffReceiver receiver(Folder());
    std::vector<std::string> received;
    ASSERT_TRUE(receiver.Listen("Compilateur Korvix", [&](const std::string& keys) { received.push_back(keys); }));
    LocalSocketHandOffSender sender(Folder());
    EXPECT_TRUE(sender.Send("Compilateur Korvix", kHandOffKeys));
    ASSERT_TRUE(WaitUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"+^%{F12}"});
    EXPECT_FALSE(sender.Send("Korvix Compiler", kHandOffKeys));
}

TEST_F(HandOff, SocketIsPrivateToTheUser) {
    LocalSocketHandOffReceiver receiver(Folder());
    ASSERT_TRUE(receiver.Listen("Compilateur Korvix", [](const std::string&) {}));
    std::filesystem::perms perms =
        std::filesystem::status(HandOffSocketPath(Folder(), "Compilateur Korvix")).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(HandOff, ALiveWindowKeepsItsCaptionAndALeftSocketIsTakenOver) {
    LocalSocketHandOffReceiver first(Folder());
    int firstCount = 0;
    ASSERT_TRUE(first.Listen("KORVIX", [&](const std::string&) { ++firstCount; }));
    LocalSocketHandOffReceiver second(Folder());
    EXPECT_FALSE(second.Listen("KORVIX", [](const std::string&) {}));
    LocalSocketHandOffSender sender(Folder());
    EXPECT_TRUE(sender.Send("KORVIX", kHandOffKeys));
    EXPECT_TRUE(WaitUntil([&] { return firstCount == 1; }));

    // A socket file that nobody listens on any more, as a window that ended abruptly leaves it.
    first.Stop();
    std::string path = HandOffSocketPath(Folder(), "KORVIX");
    std::ofstream(path) << "";
    int secondCount = 0;
    EXPECT_TRUE(second.Listen("KORVIX", [&](const std::string&) { ++secondCount; }));
    EXPECT_TRUE(sender.Send("KORVIX", kHandOffKeys));
    EXPECT_TRUE(WaitUntil([&] { return secondCount == 1; }));
}

TEST_F(HandOff, StoppedOrRenamedWindowIsNotReached) {
    LocalSocketHandOffReceiver receiver(Folder());
    int count = 0;
    ASSERT_TRUE(receiver.Listen("Compilateur Korvix", [&](const std::string&) { ++count; }));
    ASSERT_TRUE(receiver.Listen("Korvix Compiler", [&](const std::string&) { ++count; }));
    LocalSocketHandOffSender sender(Folder());
    EXPECT_FALSE(sender.Send("Compilateur Korvix", kHandOffKeys));
    receiver.Stop();
    EXPECT_FALSE(sender.Send("Korvix Compiler", kHandOffKeys));
    EXPECT_EQ(count, 0);
}

TEST_F(HandOff, CaptionsOfAnyTextGiveShortDistinctNames) {
    std::string a = HandOffSocketPath("/run/user/1000", std::string(500, 'x'));
    std::string b = HandOffSocketPath("/run/user/1000", "Compilateur \xE9 / Korvix");
    EXPECT_LT(a.size(), 100u);
    EXPECT_NE(a, b);
    EXPECT_EQ(b.find(' '), std::string::npos);
}

}  // namespace
