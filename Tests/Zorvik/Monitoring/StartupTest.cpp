#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Monitoring/StartupModel.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"

TEST(StartupView, AnAgentGoesToTheTrashOnlyOnceConfirmed)
{
    Home::writePropertyList("Library/LaunchAgents/file.plist", {{"Label", "com.acme.sync"}, {"RunAtLoad", true}});
    const Stage stage("Monitoring/StartupView.qml", {});
    EXPECT_TRUE(stage.shows("Arranca al iniciar sesión · Desconocido"));

    stage.press("Quitar…");
    EXPECT_TRUE(stage.shows("¿Quitar com.acme.sync?"));
    stage.press("Cancelar");
    EXPECT_THAT(Home::trashed(), IsEmpty());

    stage.press("Quitar…");
    stage.press("Mover a la Papelera");
    EXPECT_TRUE(stage.shows("Se movieron 1 elementos (4 KB) a la Papelera."));
    EXPECT_TRUE(eventually([&] { return stage.texts().count("Ninguno") == 2; }));
    EXPECT_THAT(Home::trashed(), ElementsAre("file.plist"));
    EXPECT_THAT(DeletionLog::shared().entries(), SizeIs(1));
}

TEST(StartupModel, TheMachinesAgentsAreReadOnlyAndAFailureKeepsItsRow)
{
    const Path shared = Home::writePropertyList("machine/shared.plist", {});
    const Path own = Home::writePropertyList("Library/LaunchAgents/own.plist", {});
    Home::shell("chmod a-w Library/LaunchAgents");
    StartupModel model(nullptr, shared.parent_path());
    model.load();
    ASSERT_TRUE(eventually([&] { return model.machineAgents()->count() == 1; }));

    model.askToRemove({shared});
    EXPECT_FALSE(model.confirmation->isOpen());

    model.askToRemove({own});
    model.confirmation->confirm();
    EXPECT_TRUE(eventually([&] { return model.message().contains("1 no se pudieron mover: own.plist"); }));
    EXPECT_EQ(model.userAgents()->count(), 1);
}
