#include "ZorvikCore/Disk/Treemap.h"

#include "Support/Testing.h"

TEST(Treemap, LaysStripsAlongTheShorterSideWhileTheyGetNoWorse)
{
    const struct {
        std::vector<double> values;
        QRectF bounds;
        std::vector<QRectF> tiles;
    } cases[] = {
        {{6, 6, 4, 3, 2, 2, 1},
         {0, 0, 6, 4},
         {{0, 0, 3, 2},
          {0, 2, 3, 2},
          {3, 0, 12. / 7, 7. / 3},
          {33. / 7, 0, 9. / 7, 7. / 3},
          {3, 7. / 3, 1.2, 5. / 3},
          {4.2, 7. / 3, 1.2, 5. / 3},
          {5.4, 7. / 3, 0.6, 5. / 3}}},
        {{1, 1}, {0, 0, 1, 1}, {{0, 0, 1, 0.5}, {0, 0.5, 1, 0.5}}},
        {{1, 3}, {0, 0, 4, 1}, {{0, 0, 1, 1}, {1, 0, 3, 1}}},
        {{5}, {110, 20, -100, 50}, {{10, 20, 100, 50}}},
        {{2, 0}, {0, 0, 2, 1}, {{0, 0, 2, 1}, {2, 0, 0, 0}}},
        {{0, 0}, {1, 1, 2, 1}, {{}, {}}},
        {{1}, {1, 1, 0, 1}, {QRectF()}},
        {{}, {0, 0, 1, 1}, {}},
    };
    for (const auto &[values, bounds, tiles] : cases)
        EXPECT_EQ(Treemap::layout(values, bounds), tiles) << PrintToString(values);
}
