<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Viser denne hjælp.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s version.</source>
        <translation>Viser spillets version.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>ukendt tilvalg &apos;%1&apos;; &apos;%2&apos; viser tilvalgene</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>uventet argument &apos;%1&apos;; &apos;%2&apos; viser tilvalgene</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Brug: %1 [tilvalg]</translation>
    </message>
    <message>
        <source>Run a farm in a North Atlantic settlement in the year 1050</source>
        <translation>Driv en gård i en nordatlantisk bygd i år 1050</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>svaret kunne ikke skrives: %1</translation>
    </message>
</context>
<context>
    <name>DisplayHint</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed; install it with &apos;%1&apos; (as root)</source>
        <translation>Qt&apos;s Wayland-platform er ikke installeret; installér den med &apos;%1&apos; (som root)</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM is unknown; the available ones are %2</source>
        <translation>platformen &apos;%1&apos; i QT_QPA_PLATFORM er ukendt; de tilgængelige er %2</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop&apos;s display</source>
        <translation>platformen &apos;%1&apos; i QT_QPA_PLATFORM åbnede ingen skærm; fjern QT_QPA_PLATFORM for at bruge skrivebordets skærm</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; needs Qt&apos;s Wayland platform, which is not installed; install it with &apos;%2&apos; (as root)</source>
        <translation>Wayland-skærmen &apos;%1&apos; kræver Qt&apos;s Wayland-platform, som ikke er installeret; installér den med &apos;%2&apos; (som root)</translation>
    </message>
    <message>
        <source>no graphical display could be opened; for a virtual one, install it with &apos;%1&apos; (as root) and start the game with &apos;%2&apos;</source>
        <translation>ingen grafisk skærm kunne åbnes; installér en virtuel med &apos;%1&apos; (som root), og start spillet med &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; answered, but Qt&apos;s Wayland platform could not open it</source>
        <translation>Wayland-skærmen &apos;%1&apos; svarede, men Qt&apos;s Wayland-platform kunne ikke åbne den</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer</source>
        <translation>Wayland-skærmen &apos;%1&apos; svarede ikke</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not let the game in (as another user, or with a stale XAUTHORITY)</source>
        <translation>X-skærmen &apos;%1&apos; lukkede ikke spillet ind (som en anden bruger eller med en forældet XAUTHORITY)</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not answer</source>
        <translation>X-skærmen &apos;%1&apos; svarede ikke</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Et tal blev for stort til udregningen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Ukendt fejl</translation>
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
        <translation>Billede af bygdens jorder</translation>
    </message>
    <message>
        <source>Bishop&apos;s Manor</source>
        <translation>Bispegård</translation>
    </message>
    <message>
        <source>District Chief</source>
        <translation>Høvding</translation>
    </message>
    <message>
        <source>Free Farmers (Bondi)</source>
        <translation>Frie bønder</translation>
    </message>
    <message>
        <source>Tenant Farmers</source>
        <translation>Landboer</translation>
    </message>
    <message>
        <source>Social Costs</source>
        <translation>Afgifter</translation>
    </message>
    <message>
        <source>Social Tithes (tax): </source>
        <translation>Tiende (skat): </translation>
    </message>
    <message>
        <source>10% (of income)</source>
        <translation>10&#xa0;% (af indtægt)</translation>
    </message>
    <message>
        <source>Rents (from tenants):</source>
        <translation>Landgilde:</translation>
    </message>
    <message>
        <source>Map of the North Atlantic</source>
        <translation>Kort over Nordatlanten</translation>
    </message>
    <message>
        <source>Map of the North Atlantic: set the key variables</source>
        <translation>Kort over Nordatlanten: sæt nøgletallene</translation>
    </message>
    <message>
        <source>Bishop Household</source>
        <translation>Biskoppens husstand</translation>
    </message>
    <message>
        <source>Bondi Household</source>
        <translation>Bondens husstand</translation>
    </message>
    <message>
        <source>Chief Household</source>
        <translation>Høvdingens husstand</translation>
    </message>
    <message>
        <source>Poor Household</source>
        <translation>Den fattiges husstand</translation>
    </message>
    <message>
        <source>Farm Type?</source>
        <translation>Hvilken stand?</translation>
    </message>
    <message>
        <source>Choose Your Farm Type:</source>
        <translation>Vælg din stand:</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Biskop</translation>
    </message>
    <message>
        <source>Chief</source>
        <translation>Høvding</translation>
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
        <translation>HAVLO  Begyndelsen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gå ind</translation>
    </message>
    <message>
        <source>A longship under sail on the open sea</source>
        <translation>Et langskib under sejl på åbent hav</translation>
    </message>
    <message>
        <source>House Image</source>
        <translation>Gårdens huse</translation>
    </message>
    <message>
        <source>The Year is 1050</source>
        <translation>Året er 1050</translation>
    </message>
    <message>
        <source>Your Household</source>
        <translation>Din husstand</translation>
    </message>
    <message>
        <source>Numbers in household</source>
        <translation>Antal i husstanden</translation>
    </message>
    <message>
        <source>Food Needed</source>
        <translation>Madbehov</translation>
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
        <translation>Læs mere...</translation>
    </message>
    <message>
        <source>View Stock Details</source>
        <translation>Se din besætning</translation>
    </message>
    <message>
        <source>Your Decisions</source>
        <translation>Dine beslutninger</translation>
    </message>
    <message>
        <source>How many of your stock to cull this year?</source>
        <translation>Hvor mange dyr skal slagtes i år?</translation>
    </message>
    <message>
        <source>Cows to cull</source>
        <translation>Køer til slagtning</translation>
    </message>
    <message>
        <source>Cows</source>
        <translation>Køer</translation>
    </message>
    <message>
        <source>Sheep and goats to cull</source>
        <translation>Får og geder til slagtning</translation>
    </message>
    <message>
        <source>Sheep and Goats</source>
        <translation>Får og geder</translation>
    </message>
    <message>
        <source>Cull</source>
        <translation>Slagt</translation>
    </message>
    <message>
        <source>Help on culling</source>
        <translation>Hjælp til slagtning</translation>
    </message>
    <message>
        <source>You will need wild resources. How many?</source>
        <translation>Du må ud på fangst. Hvor mange dyr?</translation>
    </message>
    <message>
        <source>Seals to catch</source>
        <translation>Sæler til fangst</translation>
    </message>
    <message>
        <source>Seals</source>
        <translation>Sæler</translation>
    </message>
    <message>
        <source>Caribou to catch</source>
        <translation>Rensdyr til fangst</translation>
    </message>
    <message>
        <source>Caribou</source>
        <translation>Rensdyr</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Fang</translation>
    </message>
    <message>
        <source>Help on hunting</source>
        <translation>Hjælp til fangst</translation>
    </message>
    <message>
        <source>Your income from your tenants is:</source>
        <translation>Indtægt fra dine landboer:</translation>
    </message>
    <message>
        <source>Your outgoings from taxes (tithes) are:</source>
        <translation>Dine udgifter til skat (tiende):</translation>
    </message>
    <message>
        <source>Your balance at the end of the year is:</source>
        <translation>Din status ved årets udgang:</translation>
    </message>
    <message>
        <source>Survive to next year ...?</source>
        <translation>Overlev til næste år ...?</translation>
    </message>
    <message>
        <source>Input Form</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Key variables to explore QUERNSET II</source>
        <translation>Nøgletal til at udforske QUERNSET II</translation>
    </message>
    <message>
        <source>Apply Default Values</source>
        <translation>Brug standardværdier</translation>
    </message>
    <message>
        <source>Fodder Requirements:</source>
        <translation>Foderbehov:</translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation>Kvæg</translation>
    </message>
    <message>
        <source>kg/year for mature lactating adult</source>
        <translation>kg/år pr. voksent malkedyr</translation>
    </message>
    <message>
        <source>kg/year per mature lactating adult</source>
        <translation>kg/år pr. voksent malkedyr</translation>
    </message>
    <message>
        <source>Stock Fertility Rate (%)</source>
        <translation>Dyrenes frugtbarhed, %</translation>
    </message>
    <message>
        <source>Stock fertility rate, %</source>
        <translation>Dyrenes frugtbarhed, %</translation>
    </message>
    <message>
        <source>Condition of available pasture:</source>
        <translation>Græsningens tilstand:</translation>
    </message>
    <message>
        <source>Pasture area, % of maximum possible pasture area</source>
        <translation>Græsningsareal, % af størst muligt areal</translation>
    </message>
    <message>
        <source>% of maximum possible pasture area</source>
        <translation>% af størst muligt græsningsareal</translation>
    </message>
    <message>
        <source>Pasture yield, % of maximum normal yield</source>
        <translation>Græsningens udbytte, % af bedste normale udbytte</translation>
    </message>
    <message>
        <source>% of maximum normal yield</source>
        <translation>% af bedste normale udbytte</translation>
    </message>
    <message>
        <source>Household Size</source>
        <translation>Husstand</translation>
    </message>
    <message>
        <source>Modelled human floor area of about </source>
        <translation>Gulvareal i hallen, omkring </translation>
    </message>
    <message>
        <source> sq. m/person/hall area</source>
        <translation> m² pr. person</translation>
    </message>
    <message>
        <source>Community characteristics</source>
        <translation>Bygdens gårde</translation>
    </message>
    <message>
        <source>Number of Chief Households</source>
        <translation>Antal høvdingegårde</translation>
    </message>
    <message>
        <source>Number of chief households</source>
        <translation>Antal høvdingegårde</translation>
    </message>
    <message>
        <source>which collects </source>
        <translation>som får </translation>
    </message>
    <message>
        <source>Chief households&apos; share, % of farm rents</source>
        <translation>Høvdingegårdenes andel, % af landgilden</translation>
    </message>
    <message>
        <source>% of farm rents</source>
        <translation>% af landgilden</translation>
    </message>
    <message>
        <source>Number of Bondi Households</source>
        <translation>Antal bondegårde</translation>
    </message>
    <message>
        <source>Number of bondi households</source>
        <translation>Antal bondegårde</translation>
    </message>
    <message>
        <source>which collect</source>
        <translation>som får</translation>
    </message>
    <message>
        <source>Bondi households&apos; share, % of farm rents</source>
        <translation>Bondegårdenes andel, % af landgilden</translation>
    </message>
    <message>
        <source>Number of Tenant Households</source>
        <translation>Antal landbosteder</translation>
    </message>
    <message>
        <source>Number of tenant households</source>
        <translation>Antal landbosteder</translation>
    </message>
    <message>
        <source>Community Tithe Level</source>
        <translation>Bygdens tiende</translation>
    </message>
    <message>
        <source>Community tithe level, % of domestic production</source>
        <translation>Bygdens tiende, % af gårdenes avl</translation>
    </message>
    <message>
        <source>% of domestic production</source>
        <translation>% af gårdenes avl</translation>
    </message>
    <message>
        <source>Community Rent Level</source>
        <translation>Bygdens landgilde</translation>
    </message>
    <message>
        <source>Community rent level, % of domestic production</source>
        <translation>Bygdens landgilde, % af gårdenes avl</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begynd</translation>
    </message>
    <message>
        <source>Picture of land with different pasture</source>
        <translation>Billede af jord med forskellig græsning</translation>
    </message>
    <message>
        <source>Your Land</source>
        <translation>Din jord</translation>
    </message>
    <message>
        <source>Your pasture consists of</source>
        <translation>Din græsning består af</translation>
    </message>
    <message>
        <source>Infield (Best Pasture)</source>
        <translation>Indmark (bedste græsning)</translation>
    </message>
    <message>
        <source>Good Outfield</source>
        <translation>God udmark</translation>
    </message>
    <message>
        <source>Average Outfield</source>
        <translation>Middelgod udmark</translation>
    </message>
    <message>
        <source>Poor Outfield</source>
        <translation>Mager udmark</translation>
    </message>
    <message>
        <source>Your Stock</source>
        <translation>Din besætning</translation>
    </message>
    <message>
        <source>You have the following stock:</source>
        <translation>Du har disse dyr:</translation>
    </message>
    <message>
        <source>and a horse, a couple of pigs and some dogs.</source>
        <translation>samt en hest, et par grise og nogle hunde.</translation>
    </message>
    <message>
        <source>Stock Production</source>
        <translation>Husdyrhold</translation>
    </message>
    <message>
        <source>Your animals have a fertility rate of:</source>
        <translation>Dine dyrs frugtbarhed er:</translation>
    </message>
    <message>
        <source>Your stock requires the following fodder:</source>
        <translation>Dine dyr behøver dette foder:</translation>
    </message>
    <message>
        <source>kg/year</source>
        <translation>kg/år</translation>
    </message>
    <message>
        <source>Help on stock production</source>
        <translation>Hjælp til husdyrhold</translation>
    </message>
    <message>
        <source>800 hectares of land, of which</source>
        <translation>800 hektar jord, heraf</translation>
    </message>
    <message>
        <source>155 hectares of land, of which</source>
        <translation>155 hektar jord, heraf</translation>
    </message>
    <message>
        <source>400 hectares of land, of which</source>
        <translation>400 hektar jord, heraf</translation>
    </message>
    <message>
        <source>125 hectares of land, of which</source>
        <translation>125 hektar jord, heraf</translation>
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
        <translation>Foder til kvæg, kg om året for hvert voksent malkedyr</translation>
    </message>
    <message>
        <source>Sheep and goat fodder, kg a year per mature lactating adult</source>
        <translation>Foder til får og geder, kg om året for hvert voksent malkedyr</translation>
    </message>
    <message>
        <source>Household floor area, square metres for each person of the hall</source>
        <translation>Husstandens gulvareal, kvadratmeter for hver person i hallen</translation>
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
        <translation>%1    Kvæg</translation>
    </message>
    <message>
        <source>%1    Sheep and Goats</source>
        <translation>%1    Får og geder</translation>
    </message>
    <message>
        <source>Your herd needs %1 kg of fodder a year</source>
        <translation>Din besætning behøver %1 kg foder om året</translation>
    </message>
</context>
<context>
    <name>havlo::TFormFarmType</name>
    <message>
        <source>The year is 1050</source>
        <translation>Året er 1050</translation>
    </message>
</context>
<context>
    <name>havlo::TFormInput</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <translation>Udfyld alle felterne med tal! Brug punktum i decimaltal, fx 1.5.</translation>
    </message>
    <message>
        <source>Every box holds its default value.</source>
        <translation>Alle felterne har fået standardværdierne.</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <comment>spoken</comment>
        <extracomment>The same words as a voice reads them: abbreviations written out (&quot;for example&quot;).</extracomment>
        <translation>Udfyld alle felterne med tal! Brug punktum i decimaltal, for eksempel 1.5.</translation>
    </message>
</context>
</TS>
