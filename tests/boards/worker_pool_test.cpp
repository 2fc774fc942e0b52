#include "boards/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "support/gate.h"

namespace {

using namespace std::chrono_literals;

using cny::testing::Gate;

// Work that holds its worker until the test opens the gate.
std::function<void()> HeldBy(Gate& gate) {
    return [&gate] { gate.Pass(); };
}

TEST(WorkerPool, ATaskAfterAnotherHasFinishedReusesItsWorker) {
    WorkerPool pool;
    for (int i = 0; i < 20; ++i) {
        const auto task = pool.Run([] {});
        ASSERT_NE(task, nullptr);
        pool.Wait(*task);
        EXPECT_TRUE(task->HasFinished());
    }
    EXPECT_EQ(pool.WorkerCount(), 1u);
}

TEST(WorkerPool, TasksRunningTogetherEachHaveAWorkerSoNoneWaitsForAnother) {
    WorkerPool pool;
    Gate gate;
    std::vector<std::shared_ptr<const WorkerPool::Task>> tasks;
    for (int i = 0; i < 4; ++i) {
        tasks.push_back(pool.Run(HeldBy(gate)));
    }
    // Every task has entered its work while none has returned: four workers at once.
    gate.WaitUntilArrived(4);
    EXPECT_EQ(pool.WorkerCount(), 4u);
    for (const auto& task : tasks) {
        EXPECT_FALSE(task->HasFinished());
    }
    gate.Open();
    for (const auto& task : tasks) {
        pool.Wait(*task);
    }
    ASSERT_NE(pool.Run([] {}), nullptr);
    EXPECT_EQ(pool.WorkerCount(), 4u);
}

TEST(WorkerPool, WaitUntilReturnsWhenATaskFinishesLongBeforeItsTimeout) {
    WorkerPool pool;
    Gate gate;
    const auto task = pool.Run(HeldBy(gate));
    gate.WaitUntilArrived(1);
    std::thread opener([&] { gate.Open(); });
    // Would block for the hour if a finishing task did not wake it.
    pool.WaitUntil([&] { return task->HasFinished(); }, std::chrono::hours(1));
    EXPECT_TRUE(task->HasFinished());
    opener.join();
}

TEST(WorkerPool, DestroyingThePoolLetsEveryTaskHandedToItReturn) {
    std::atomic<int> returned{0};
    {
        WorkerPool pool;
        for (int i = 0; i < 8; ++i) {
            pool.Run([&returned] {
                std::this_thread::sleep_for(5ms);
                ++returned;
            });
        }
    }
    EXPECT_EQ(returned.load(), 8);
}

}  // namespace
