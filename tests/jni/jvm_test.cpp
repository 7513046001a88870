/*
 * Checks the bridge between the game and Java from both ends. Most tests start a Java program in a
 * process of its own and judge it by its exit status, its printed lines and the save that it
 * leaves. The last one makes a Java machine inside the test process and calls the Java side
 * directly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "drive/temporary_folder.h"
#include "engine/io/installation.h"
#include "engine/io/store.h"
#include "host/jni/jni_java_side.h"

namespace {

using namespace testing;

class Jvm : public Test {
protected:
    /// Runs the app with the Java side of that class folder, and returns all that it printed.
    std::string runApp(const std::string& side, const std::string& assets = engine::installedAssets()) {
        // The class path is relative to the folder that runJava changes to, and `side` picks which
        // Java side the app finds there.
        return runJava("-cp app:" + side + " App '" GAME_LIBRARY "' '" + assets + "' '" + data.path().string() + "'");
    }

    std::string runJava(const std::string& arguments) {
        // Errors join the output, so that the caller sees them and the search for warnings covers
        // them.
        const std::string command =
            "cd '" JAVA_CLASSES "' && SDL_AUDIODRIVER=dummy '" JAVA_PROGRAM "' -Xcheck:jni " + arguments + " 2>&1";
        std::FILE* app = popen(command.c_str(), "r");
        std::string printed;
        // An int keeps EOF apart from a byte of 0xff.
        for (int byte = 0; (byte = std::fgetc(app)) != EOF;) printed += static_cast<char>(byte);
        // This waits for the program to end, so a test can open the save afterwards. A run that is
        // refused must end with 0 too.
        EXPECT_EQ(pclose(app), 0) << printed;
        EXPECT_THAT(printed, Not(HasSubstr("WARNING")));
        return printed;
    }

    // New for each test but shared by the runs within one, so what a run saves is there for the
    // next.
    drive::TemporaryFolder data;
};

TEST_F(Jvm, TheGameCallsJavaAndKeepsWhatAnotherThreadReports) {
    EXPECT_THAT(runApp("whole"),
                ContainsRegex("pavexGetValue 1\nonEvent test_b_blast [12]\nonEvent game_start 1\nrunning: true\n$"));

    engine::Store save;
    save.open(data.path() / "save.db");
    EXPECT_EQ(save.getInt("fair_dataset"), 12);
    EXPECT_EQ(save.getString("later_items_bought"), "26 27 ");
    EXPECT_EQ(save.getInt("reas_open"), 40);
}

TEST_F(Jvm, TheGameGoesOnWhateverIsWrongWithTheJavaSide) {
    // The three runs share a save, so the count of game starts reaches 2 and then 3 even though
    // the first had no Java side to report to.
    EXPECT_THAT(runApp("absent"), EndsWith("running: true\n"));
    EXPECT_THAT(runApp("partial"), EndsWith("onEvent game_start 2\nrunning: true\n"));
    EXPECT_THAT(runApp("throwing"), EndsWith("onEvent game_start 3\nrunning: true\n"));
}

TEST_F(Jvm, MissingAssetsAreAJavaException) {
    EXPECT_THAT(runApp("whole", "/nowhere"), HasSubstr("refused: The game's assets are missing"));
}

TEST_F(Jvm, TheGameDrawsOnTheAppsSurfaceAndOnTheOneThatReplacesIt) {
    const std::string printed = runJava("-cp app:whole DrawingApp '" GAME_LIBRARY "' '" SURFACE_LIBRARY "' '" +
                                        engine::installedAssets().string() + "' '" + data.path().string() + "'");
    EXPECT_THAT(printed, HasSubstr("untouched: true\n"));
    EXPECT_THAT(printed, ContainsRegex("colours: [0-9]{4,}\n"));
    // Nothing may follow the colon, so the list of what is missing has to be empty.
    EXPECT_THAT(printed, EndsWith("drawn again: true\nmissing:\n"));
}

TEST_F(Jvm, EveryCallReachesItsMethodWhateverBytesItCarries) {
    JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni")},
                              {const_cast<char*>("-Dfile.encoding=UTF-8")},
                              {const_cast<char*>("-Dstdout.encoding=UTF-8")},
                              {const_cast<char*>("-Djava.class.path=" JAVA_CLASSES "/whole")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::ssize(options), options};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    JniJavaSide java(*env);
    internal::CaptureStdout();
    EXPECT_EQ(java.pavexGetValue(2), 1);
    java.pavexSendMessage(201);
    java.sendStatistics("p2");
    java.setCurrentLevel(7);
    // The panda takes four bytes in UTF-8, which JNI's own modified UTF-8 writes differently, and
    // 0xff is never valid, so it arrives as U+FFFD.
    java.openUrl("http://example.org/\U0001F43C/\xff");
    EXPECT_EQ(internal::GetCapturedStdout(),
              "pavexGetValue 2\npavexSendMessage 201\nsendStatistics p2\nsetCurrentLevel 7\n"
              "openUrl http://example.org/\U0001F43C/\uFFFD\n");
}

}  // namespace
