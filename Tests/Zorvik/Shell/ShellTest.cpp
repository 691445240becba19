#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Help/HelpModel.h"
#include "Zorvik/Shell/AppLanguage.h"
#include "Zorvik/Shell/PermissionsModel.h"

TEST(AppLanguage, AChoiceOutlivesTheOneTimeResetAndRelaunchesOnlyWhenItChanges)
{
    Settings &settings = Settings::standard();
    int restarts = 0;
    AppLanguage::restart = [&restarts] { ++restarts; };

    settings.set("AppleLanguages", QStringList{"en-GB"});
    AppLanguage::apply(AppLanguage::En);
    EXPECT_EQ(restarts, 0);
    AppLanguage::followSystemOnce();
    EXPECT_EQ(AppLanguage::current(), AppLanguage::System);

    AppLanguage::apply(AppLanguage::Es);
    AppLanguage::followSystemOnce();
    EXPECT_EQ(settings.list<QString>("AppleLanguages"), QStringList{"es"});

    AppLanguage::apply(AppLanguage::System);
    EXPECT_EQ(settings.list<QString>("AppleLanguages"), std::nullopt);
    EXPECT_EQ(restarts, 2);
}

TEST(HelpModel, SearchIgnoresCaseAndAccentsAndKeepsTheSelection)
{
    HelpModel help;
    EXPECT_EQ(help.topics()->count(), 28);
    EXPECT_EQ(help.current().title, "Primeros pasos");

    help.select("safety");
    help.search("ENERGIA");
    EXPECT_EQ(help.current().title, "Energía");
    help.search("safety");
    EXPECT_EQ(help.topics()->count(), 0);
    help.search("");
    EXPECT_EQ(help.current().id, "safety");
}

TEST(PermissionsModel, AFailedAuthorisationIsReportedUntilOneSucceeds)
{
    PermissionsModel model;
    model.authorize(Home::path("missing"));
    EXPECT_TRUE(model.message().startsWith("No se pudo guardar el permiso: "));
    model.authorize(Home::folder("disk"));
    EXPECT_EQ(model.message(), "");
    EXPECT_THAT(PermissionsModel().authorized->folders(), ElementsAre(Home::path("disk")));
}
