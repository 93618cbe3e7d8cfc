<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Visar den här hjälpen.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s version.</source>
        <translation>Visar spelets version.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>okänt alternativ &apos;%1&apos;; &apos;%2&apos; visar alternativen</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>oväntat argument &apos;%1&apos;; &apos;%2&apos; visar alternativen</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Användning: %1 [alternativ]</translation>
    </message>
    <message>
        <source>Run a farm in a North Atlantic settlement in the year 1050</source>
        <translation>Driv en gård i en nordatlantisk bygd år 1050</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>svaret kunde inte skrivas: %1</translation>
    </message>
</context>
<context>
    <name>DisplayHint</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed; install it with &apos;%1&apos; (as root)</source>
        <translation>Qt:s Wayland-plattform är inte installerad; installera den med &apos;%1&apos; (som root)</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM is unknown; the available ones are %2</source>
        <translation>plattformen &apos;%1&apos; i QT_QPA_PLATFORM är okänd; de tillgängliga är %2</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop&apos;s display</source>
        <translation>plattformen &apos;%1&apos; i QT_QPA_PLATFORM öppnade ingen skärm; ta bort QT_QPA_PLATFORM för att använda skrivbordets skärm</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; needs Qt&apos;s Wayland platform, which is not installed; install it with &apos;%2&apos; (as root)</source>
        <translation>Wayland-skärmen &apos;%1&apos; kräver Qt:s Wayland-plattform, som inte är installerad; installera den med &apos;%2&apos; (som root)</translation>
    </message>
    <message>
        <source>no graphical display could be opened; for a virtual one, install it with &apos;%1&apos; (as root) and start the game with &apos;%2&apos;</source>
        <translation>ingen grafisk skärm kunde öppnas; installera en virtuell med &apos;%1&apos; (som root) och starta spelet med &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; answered, but Qt&apos;s Wayland platform could not open it</source>
        <translation>Wayland-skärmen &apos;%1&apos; svarade, men Qt:s Wayland-plattform kunde inte öppna den</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer</source>
        <translation>Wayland-skärmen &apos;%1&apos; svarade inte</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not let the game in (as another user, or with a stale XAUTHORITY)</source>
        <translation>X-skärmen &apos;%1&apos; släppte inte in spelet (som en annan användare eller med en inaktuell XAUTHORITY)</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not answer</source>
        <translation>X-skärmen &apos;%1&apos; svarade inte</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Ett tal blev för stort för beräkningen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Your Community</source>
        <translation>Din bygd</translation>
    </message>
    <message>
        <source>Image of community lands</source>
        <translation>Bild av bygdens marker</translation>
    </message>
    <message>
        <source>Bishop&apos;s Manor</source>
        <translation>Biskopsgård</translation>
    </message>
    <message>
        <source>District Chief</source>
        <translation>Hövding</translation>
    </message>
    <message>
        <source>Free Farmers (Bondi)</source>
        <translation>Fria bönder</translation>
    </message>
    <message>
        <source>Tenant Farmers</source>
        <translation>Landbor</translation>
    </message>
    <message>
        <source>Social Costs</source>
        <translation>Avgifter</translation>
    </message>
    <message>
        <source>Social Tithes (tax): </source>
        <translation>Tionde (skatt): </translation>
    </message>
    <message>
        <source>10% (of income)</source>
        <translation>10&#xa0;% (av inkomst)</translation>
    </message>
    <message>
        <source>Rents (from tenants):</source>
        <translation>Landgille:</translation>
    </message>
    <message>
        <source>Map of the North Atlantic</source>
        <translation>Karta över Nordatlanten</translation>
    </message>
    <message>
        <source>Map of the North Atlantic: set the key variables</source>
        <translation>Karta över Nordatlanten: ställ in nyckeltalen</translation>
    </message>
    <message>
        <source>Bishop Household</source>
        <translation>Biskopens hushåll</translation>
    </message>
    <message>
        <source>Bondi Household</source>
        <translation>Bondens hushåll</translation>
    </message>
    <message>
        <source>Chief Household</source>
        <translation>Hövdingens hushåll</translation>
    </message>
    <message>
        <source>Poor Household</source>
        <translation>Den fattiges hushåll</translation>
    </message>
    <message>
        <source>Farm Type?</source>
        <translation>Vilket stånd?</translation>
    </message>
    <message>
        <source>Choose Your Farm Type:</source>
        <translation>Välj ditt stånd:</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Biskop</translation>
    </message>
    <message>
        <source>Chief</source>
        <translation>Hövding</translation>
    </message>
    <message>
        <source>Bondi</source>
        <translation>Bonde</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Fattig</translation>
    </message>
    <message>
        <source>HAVLO  The Beginning</source>
        <translation>HAVLO  Början</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gå in</translation>
    </message>
    <message>
        <source>A longship under sail on the open sea</source>
        <translation>Ett långskepp under segel på öppet hav</translation>
    </message>
    <message>
        <source>House Image</source>
        <translation>Bild av gården</translation>
    </message>
    <message>
        <source>The Year is 1050</source>
        <translation>Året är 1050</translation>
    </message>
    <message>
        <source>Your Household</source>
        <translation>Ditt hushåll</translation>
    </message>
    <message>
        <source>Numbers in household</source>
        <translation>Antal i hushållet</translation>
    </message>
    <message>
        <source>Food Needed</source>
        <translation>Matbehov</translation>
    </message>
    <message>
        <source>View Your Community</source>
        <translation>Se din bygd</translation>
    </message>
    <message>
        <source>View Your Land</source>
        <translation>Se din jord</translation>
    </message>
    <message>
        <source>More Information...</source>
        <translation>Läs mer...</translation>
    </message>
    <message>
        <source>View Stock Details</source>
        <translation>Se din boskap</translation>
    </message>
    <message>
        <source>Your Decisions</source>
        <translation>Dina beslut</translation>
    </message>
    <message>
        <source>How many of your stock to cull this year?</source>
        <translation>Hur många djur ska slaktas i år?</translation>
    </message>
    <message>
        <source>Cows to cull</source>
        <translation>Kor till slakt</translation>
    </message>
    <message>
        <source>Cows</source>
        <translation>Kor</translation>
    </message>
    <message>
        <source>Sheep and goats to cull</source>
        <translation>Får och getter till slakt</translation>
    </message>
    <message>
        <source>Sheep and Goats</source>
        <translation>Får och getter</translation>
    </message>
    <message>
        <source>Cull</source>
        <translation>Slakta</translation>
    </message>
    <message>
        <source>Help on culling</source>
        <translation>Hjälp med slakt</translation>
    </message>
    <message>
        <source>You will need wild resources. How many?</source>
        <translation>Du måste ut på fångst. Hur många djur?</translation>
    </message>
    <message>
        <source>Seals to catch</source>
        <translation>Sälar att fånga</translation>
    </message>
    <message>
        <source>Seals</source>
        <translation>Sälar</translation>
    </message>
    <message>
        <source>Caribou to catch</source>
        <translation>Renar att fånga</translation>
    </message>
    <message>
        <source>Caribou</source>
        <translation>Renar</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Fånga</translation>
    </message>
    <message>
        <source>Help on hunting</source>
        <translation>Hjälp med fångst</translation>
    </message>
    <message>
        <source>Your income from your tenants is:</source>
        <translation>Inkomst från dina landbor:</translation>
    </message>
    <message>
        <source>Your outgoings from taxes (tithes) are:</source>
        <translation>Dina utgifter för skatt (tionde):</translation>
    </message>
    <message>
        <source>Your balance at the end of the year is:</source>
        <translation>Din behållning vid årets slut:</translation>
    </message>
    <message>
        <source>Survive to next year ...?</source>
        <translation>Överleva till nästa år ...?</translation>
    </message>
    <message>
        <source>Input Form</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Key variables to explore QUERNSET II</source>
        <translation>Nyckeltal för att utforska QUERNSET II</translation>
    </message>
    <message>
        <source>Apply Default Values</source>
        <translation>Använd standardvärden</translation>
    </message>
    <message>
        <source>Fodder Requirements:</source>
        <translation>Foderbehov:</translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation>Nöt</translation>
    </message>
    <message>
        <source>kg/year for mature lactating adult</source>
        <translation>kg/år per vuxet mjölkdjur</translation>
    </message>
    <message>
        <source>kg/year per mature lactating adult</source>
        <translation>kg/år per vuxet mjölkdjur</translation>
    </message>
    <message>
        <source>Stock Fertility Rate (%)</source>
        <translation>Djurens fruktsamhet (%)</translation>
    </message>
    <message>
        <source>Stock fertility rate, %</source>
        <translation>Djurens fruktsamhet, %</translation>
    </message>
    <message>
        <source>Condition of available pasture:</source>
        <translation>Betesmarkens skick:</translation>
    </message>
    <message>
        <source>Pasture area, % of maximum possible pasture area</source>
        <translation>Betesareal, % av största möjliga areal</translation>
    </message>
    <message>
        <source>% of maximum possible pasture area</source>
        <translation>% av största möjliga betesareal</translation>
    </message>
    <message>
        <source>Pasture yield, % of maximum normal yield</source>
        <translation>Betesskörd, % av högsta normala skörd</translation>
    </message>
    <message>
        <source>% of maximum normal yield</source>
        <translation>% av högsta normala skörd</translation>
    </message>
    <message>
        <source>Household Size</source>
        <translation>Hushåll</translation>
    </message>
    <message>
        <source>Modelled human floor area of about </source>
        <translation>Golvyta i långhuset, omkring </translation>
    </message>
    <message>
        <source> sq. m/person/hall area</source>
        <translation> m² per person</translation>
    </message>
    <message>
        <source>Community characteristics</source>
        <translation>Bygdens gårdar</translation>
    </message>
    <message>
        <source>Number of Chief Households</source>
        <translation>Antal hövdingagårdar</translation>
    </message>
    <message>
        <source>Number of chief households</source>
        <translation>Antal hövdingagårdar</translation>
    </message>
    <message>
        <source>which collects </source>
        <translation>som får </translation>
    </message>
    <message>
        <source>Chief households&apos; share, % of farm rents</source>
        <translation>Hövdingagårdarnas andel, % av landgillet</translation>
    </message>
    <message>
        <source>% of farm rents</source>
        <translation>% av landgillet</translation>
    </message>
    <message>
        <source>Number of Bondi Households</source>
        <translation>Antal bondegårdar</translation>
    </message>
    <message>
        <source>Number of bondi households</source>
        <translation>Antal bondegårdar</translation>
    </message>
    <message>
        <source>which collect</source>
        <translation>som får</translation>
    </message>
    <message>
        <source>Bondi households&apos; share, % of farm rents</source>
        <translation>Bondegårdarnas andel, % av landgillet</translation>
    </message>
    <message>
        <source>Number of Tenant Households</source>
        <translation>Antal landbogårdar</translation>
    </message>
    <message>
        <source>Number of tenant households</source>
        <translation>Antal landbogårdar</translation>
    </message>
    <message>
        <source>Community Tithe Level</source>
        <translation>Bygdens tionde</translation>
    </message>
    <message>
        <source>Community tithe level, % of domestic production</source>
        <translation>Bygdens tionde, % av gårdarnas avkastning</translation>
    </message>
    <message>
        <source>% of domestic production</source>
        <translation>% av gårdarnas avkastning</translation>
    </message>
    <message>
        <source>Community Rent Level</source>
        <translation>Bygdens landgille</translation>
    </message>
    <message>
        <source>Community rent level, % of domestic production</source>
        <translation>Bygdens landgille, % av gårdarnas avkastning</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Börja</translation>
    </message>
    <message>
        <source>Picture of land with different pasture</source>
        <translation>Bild av jord med olika slags bete</translation>
    </message>
    <message>
        <source>Your Land</source>
        <translation>Din jord</translation>
    </message>
    <message>
        <source>Your pasture consists of</source>
        <translation>Din betesmark består av</translation>
    </message>
    <message>
        <source>Infield (Best Pasture)</source>
        <translation>Inägor (bästa betet)</translation>
    </message>
    <message>
        <source>Good Outfield</source>
        <translation>God utmark</translation>
    </message>
    <message>
        <source>Average Outfield</source>
        <translation>Medelgod utmark</translation>
    </message>
    <message>
        <source>Poor Outfield</source>
        <translation>Mager utmark</translation>
    </message>
    <message>
        <source>800 hectares of land, of which</source>
        <translation>800 hektar jord, varav</translation>
    </message>
    <message>
        <source>155 hectares of land, of which</source>
        <translation>155 hektar jord, varav</translation>
    </message>
    <message>
        <source>400 hectares of land, of which</source>
        <translation>400 hektar jord, varav</translation>
    </message>
    <message>
        <source>125 hectares of land, of which</source>
        <translation>125 hektar jord, varav</translation>
    </message>
    <message>
        <source>Your Stock</source>
        <translation>Din boskap</translation>
    </message>
    <message>
        <source>You have the following stock:</source>
        <translation>Du har dessa djur:</translation>
    </message>
    <message>
        <source>and a horse, a couple of pigs and some dogs.</source>
        <translation>samt en häst, ett par grisar och några hundar.</translation>
    </message>
    <message>
        <source>Stock Production</source>
        <translation>Djurhållning</translation>
    </message>
    <message>
        <source>Your animals have a fertility rate of:</source>
        <translation>Djurens fruktsamhet är:</translation>
    </message>
    <message>
        <source>Your stock requires the following fodder:</source>
        <translation>Dina djur behöver detta foder:</translation>
    </message>
    <message>
        <source>kg/year</source>
        <translation>kg/år</translation>
    </message>
    <message>
        <source>Help on stock production</source>
        <translation>Hjälp med djurhållning</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is its figure. Put a no-break space before the sign where the language writes one.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source> %1%</source>
        <extracomment>A percentage set in by a blank, as a few shares of the land windows are; %1 is its figure. Where the sign takes a space, leave the blank out: the share has no room for both.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Cattle fodder, kg a year for a mature lactating adult</source>
        <translation>Foder till nötkreatur, kg om året per vuxet mjölkdjur</translation>
    </message>
    <message>
        <source>Sheep and goat fodder, kg a year per mature lactating adult</source>
        <translation>Foder till får och getter, kg om året per vuxet mjölkdjur</translation>
    </message>
    <message>
        <source>Household floor area, square metres for each person of the hall</source>
        <translation>Hushållets golvyta, kvadratmeter per person i långhuset</translation>
    </message>
    <message>
        <source>kg a year</source>
        <translation>kg om året</translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopHousehold</name>
    <message>
        <source>The date is %1</source>
        <translation>Vi skriver år %1</translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopStock</name>
    <message>
        <source>%1    Cattle</source>
        <translation>%1    Nöt</translation>
    </message>
    <message>
        <source>%1    Sheep and Goats</source>
        <translation>%1    Får och getter</translation>
    </message>
    <message>
        <source>Your herd needs %1 kg of fodder a year</source>
        <translation>Din boskap behöver %1 kg foder om året</translation>
    </message>
</context>
<context>
    <name>havlo::TFormFarmType</name>
    <message>
        <source>The year is 1050</source>
        <translation>Året är 1050</translation>
    </message>
</context>
<context>
    <name>havlo::TFormInput</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <translation>Fyll i alla fälten med tal! Använd punkt i decimaltal, t.ex. 1.5.</translation>
    </message>
    <message>
        <source>Every box holds its default value.</source>
        <translation>Alla fälten har fått sina standardvärden.</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <comment>spoken</comment>
        <extracomment>The same words as a voice reads them: abbreviations written out (&quot;for example&quot;).</extracomment>
        <translation>Fyll i alla fälten med tal! Använd punkt i decimaltal, till exempel 1.5.</translation>
    </message>
</context>
</TS>
