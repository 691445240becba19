#include "ZorvikCore/Monitoring/ResourceSampler.h"

#include "Support/Testing.h"

TEST(ResourceSampler, MeasuresTheProcessorSinceItsPreviousSample)
{
    struct Step {
        const char *ticks; // user nice system idle iowait irq softirq steal guest
        double user, system, cpu;
    };
    const Step steps[] = {
        {"100 0 100 800 0 0 0 0 0", 0, 0, 0},     {"120 10 104 840 10 3 3 10 20", 0.3, 0.1, 0.4},
        {"120 10 104 840 10 3 3 10 20", 0, 0, 0}, {"180 10 174 810 10 3 3 10 20", 0.6, 0.7, 1},
        {"170 10 174 920 10 3 3 10 20", 0, 0, 0}, {"", 0, 0, 0},
        {"900 10 900 999 10 3 3 10 20", 0, 0, 0},
    };
    ResourceSampler sampler(Home::path());
    for (const Step &step : steps) {
        SCOPED_TRACE(step.ticks);
        Home::write("proc/stat", "cpu  " + QByteArray(step.ticks) + "\ncpu0 1 2 3 4\n");
        const ResourceSample sample = sampler.sample();
        EXPECT_DOUBLE_EQ(sample.cpuUser, step.user);
        EXPECT_DOUBLE_EQ(sample.cpuSystem, step.system);
        EXPECT_DOUBLE_EQ(sample.cpu, step.cpu);
    }
}

TEST(ResourceSampler, CountsAsUsedOnlyWhatProgramsCannotBeGiven)
{
    ResourceSampler sampler(Home::path());
    EXPECT_EQ(sampler.sample().memoryFraction(), 0);

    Home::write(
        "proc/meminfo",
        "MemTotal:   1000 kB\nMemFree:   50 kB\nMemAvailable:   600 kB\nActive:   900 kB\nUnevictable:   10 kB\n"
        "SwapTotal:   500 kB\nSwapFree:   420 kB\nZswap:   20 kB\nZswapped:   70 kB\nSUnreclaim:   40 kB\n");
    Home::write("sys/block/zram0/mm_stat", "  90000  9000  10240  0  10240  0  0  0\n");
    const ResourceSample sample = sampler.sample();

    EXPECT_THAT(sample,
                FieldsAre(0, 0, 0, 320 * 1024, 50 * 1024, 30 * 1024, 80 * 1024, 1000 * 1024, MemoryPressure::Normal));
    EXPECT_DOUBLE_EQ(sample.memoryFraction(), 0.4);
    EXPECT_DOUBLE_EQ(sample.overall(), 0.2);
}

TEST(ResourceSampler, PressureIsTimeSpentWaitingForMemory)
{
    const auto pressure = [](const QByteArray &some, const QByteArray &full) {
        Home::write("proc/pressure/memory",
                    "some avg10=" + some + " avg60=99.00\nfull avg10=" + full + " avg60=99.00\n");
        return rawValue(ResourceSampler(Home::path()).sample().pressure).toString();
    };
    EXPECT_EQ(pressure("9.99", "2.00"), "Normal");
    EXPECT_EQ(pressure("45.00", "29.00"), "Alta");
    EXPECT_EQ(pressure("45.00", "30.00"), "Crítica");
}
