<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Viser denne hjelpen.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s version.</source>
        <translation>Viser spillets versjon.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>ukjent alternativ &apos;%1&apos;; &apos;%2&apos; viser alternativene</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>uventet argument &apos;%1&apos;; &apos;%2&apos; viser alternativene</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Bruk: %1 [alternativ]</translation>
    </message>
    <message>
        <source>Run a farm in a North Atlantic settlement in the year 1050</source>
        <translation>Driv en gård i en nordatlantisk bygd i år 1050</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativer:</translation>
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
        <translation>Qts Wayland-plattform er ikke installert; installer den med &apos;%1&apos; (som root)</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM is unknown; the available ones are %2</source>
        <translation>plattformen &apos;%1&apos; i QT_QPA_PLATFORM er ukjent; de tilgjengelige er %2</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop&apos;s display</source>
        <translation>plattformen &apos;%1&apos; i QT_QPA_PLATFORM åpnet ingen skjerm; fjern QT_QPA_PLATFORM for å bruke skrivebordets skjerm</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; needs Qt&apos;s Wayland platform, which is not installed; install it with &apos;%2&apos; (as root)</source>
        <translation>Wayland-skjermen &apos;%1&apos; krever Qts Wayland-plattform, som ikke er installert; installer den med &apos;%2&apos; (som root)</translation>
    </message>
    <message>
        <source>no graphical display could be opened; for a virtual one, install it with &apos;%1&apos; (as root) and start the game with &apos;%2&apos;</source>
        <translation>ingen grafisk skjerm kunne åpnes; installer en virtuell med &apos;%1&apos; (som root), og start spillet med &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; answered, but Qt&apos;s Wayland platform could not open it</source>
        <translation>Wayland-skjermen &apos;%1&apos; svarte, men Qts Wayland-plattform kunne ikke åpne den</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer</source>
        <translation>Wayland-skjermen &apos;%1&apos; svarte ikke</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not let the game in (as another user, or with a stale XAUTHORITY)</source>
        <translation>X-skjermen &apos;%1&apos; slapp ikke spillet inn (som en annen bruker eller med en foreldet XAUTHORITY)</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not answer</source>
        <translation>X-skjermen &apos;%1&apos; svarte ikke</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Et tall ble for stort for utregningen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Ukjent feil</translation>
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
        <translation>Bilde av bygdas jorder</translation>
    </message>
    <message>
        <source>Bishop&apos;s Manor</source>
        <translation>Bispegård</translation>
    </message>
    <message>
        <source>District Chief</source>
        <translation>Bygdehøvding</translation>
    </message>
    <message>
        <source>Free Farmers (Bondi)</source>
        <translation>Frie bønder</translation>
    </message>
    <message>
        <source>Tenant Farmers</source>
        <translation>Leilendinger</translation>
    </message>
    <message>
        <source>Social Costs</source>
        <translation>Avgifter</translation>
    </message>
    <message>
        <source>Social Tithes (tax): </source>
        <translation>Tiende (skatt): </translation>
    </message>
    <message>
        <source>10% (of income)</source>
        <translation>10&#xa0;% (av inntekt)</translation>
    </message>
    <message>
        <source>Rents (from tenants):</source>
        <translation>Landskyld:</translation>
    </message>
    <message>
        <source>Map of the North Atlantic</source>
        <translation>Kart over Nord-Atlanteren</translation>
    </message>
    <message>
        <source>Map of the North Atlantic: set the key variables</source>
        <translation>Kart over Nord-Atlanteren: still inn nøkkeltallene</translation>
    </message>
    <message>
        <source>Bishop Household</source>
        <translation>Biskopens husstand</translation>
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
        <translation>Velg din stand:</translation>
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
        <translation>HAVLO  Begynnelsen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gå inn</translation>
    </message>
    <message>
        <source>A longship under sail on the open sea</source>
        <translation>Et langskip under seil på åpent hav</translation>
    </message>
    <message>
        <source>House Image</source>
        <translation>Bilde av huset</translation>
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
        <translation>Antall i husstanden</translation>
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
        <translation>Les mer...</translation>
    </message>
    <message>
        <source>View Stock Details</source>
        <translation>Se din buskap</translation>
    </message>
    <message>
        <source>Your Decisions</source>
        <translation>Dine beslutninger</translation>
    </message>
    <message>
        <source>How many of your stock to cull this year?</source>
        <translation>Hvor mange dyr skal slaktes i år?</translation>
    </message>
    <message>
        <source>Cows to cull</source>
        <translation>Kyr som skal slaktes</translation>
    </message>
    <message>
        <source>Cows</source>
        <translation>Kyr</translation>
    </message>
    <message>
        <source>Sheep and goats to cull</source>
        <translation>Sau og geit som skal slaktes</translation>
    </message>
    <message>
        <source>Sheep and Goats</source>
        <translation>Sau og geit</translation>
    </message>
    <message>
        <source>Cull</source>
        <translation>Slakt</translation>
    </message>
    <message>
        <source>Help on culling</source>
        <translation>Hjelp til slakting</translation>
    </message>
    <message>
        <source>You will need wild resources. How many?</source>
        <translation>Du må ut på fangst. Hvor mange dyr?</translation>
    </message>
    <message>
        <source>Seals to catch</source>
        <translation>Sel som skal fanges</translation>
    </message>
    <message>
        <source>Seals</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Caribou to catch</source>
        <translation>Rein som skal fanges</translation>
    </message>
    <message>
        <source>Caribou</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Fang</translation>
    </message>
    <message>
        <source>Help on hunting</source>
        <translation>Hjelp til fangst</translation>
    </message>
    <message>
        <source>Your income from your tenants is:</source>
        <translation>Inntekt fra leilendingene:</translation>
    </message>
    <message>
        <source>Your outgoings from taxes (tithes) are:</source>
        <translation>Dine utgifter til skatt (tiende):</translation>
    </message>
    <message>
        <source>Your balance at the end of the year is:</source>
        <translation>Din status ved årets slutt:</translation>
    </message>
    <message>
        <source>Survive to next year ...?</source>
        <translation>Overlev til neste år ...?</translation>
    </message>
    <message>
        <source>Input Form</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Key variables to explore QUERNSET II</source>
        <translation>Nøkkeltall for å utforske QUERNSET II</translation>
    </message>
    <message>
        <source>Apply Default Values</source>
        <translation>Bruk standardverdier</translation>
    </message>
    <message>
        <source>Fodder Requirements:</source>
        <translation>Fôrbehov:</translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation>Storfe</translation>
    </message>
    <message>
        <source>kg/year for mature lactating adult</source>
        <translation>kg/år per voksent melkedyr</translation>
    </message>
    <message>
        <source>kg/year per mature lactating adult</source>
        <translation>kg/år per voksent melkedyr</translation>
    </message>
    <message>
        <source>Stock Fertility Rate (%)</source>
        <translation>Dyrenes fruktbarhet (%)</translation>
    </message>
    <message>
        <source>Stock fertility rate, %</source>
        <translation>Dyrenes fruktbarhet, %</translation>
    </message>
    <message>
        <source>Condition of available pasture:</source>
        <translation>Beitets tilstand:</translation>
    </message>
    <message>
        <source>Pasture area, % of maximum possible pasture area</source>
        <translation>Beiteareal, % av størst mulig areal</translation>
    </message>
    <message>
        <source>% of maximum possible pasture area</source>
        <translation>% av størst mulig beiteareal</translation>
    </message>
    <message>
        <source>Pasture yield, % of maximum normal yield</source>
        <translation>Beitets avling, % av beste normale avling</translation>
    </message>
    <message>
        <source>% of maximum normal yield</source>
        <translation>% av beste normale avling</translation>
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
        <translation> m² per person</translation>
    </message>
    <message>
        <source>Community characteristics</source>
        <translation>Bygdas gårder</translation>
    </message>
    <message>
        <source>Number of Chief Households</source>
        <translation>Antall høvdinggårder</translation>
    </message>
    <message>
        <source>Number of chief households</source>
        <translation>Antall høvdinggårder</translation>
    </message>
    <message>
        <source>which collects </source>
        <translation>som får </translation>
    </message>
    <message>
        <source>Chief households&apos; share, % of farm rents</source>
        <translation>Høvdinggårdenes andel, % av landskyld</translation>
    </message>
    <message>
        <source>% of farm rents</source>
        <translation>% av landskyld</translation>
    </message>
    <message>
        <source>Number of Bondi Households</source>
        <translation>Antall bondegårder</translation>
    </message>
    <message>
        <source>Number of bondi households</source>
        <translation>Antall bondegårder</translation>
    </message>
    <message>
        <source>which collect</source>
        <translation>som får</translation>
    </message>
    <message>
        <source>Bondi households&apos; share, % of farm rents</source>
        <translation>Bondegårdenes andel, % av landskyld</translation>
    </message>
    <message>
        <source>Number of Tenant Households</source>
        <translation>Antall leilendinger</translation>
    </message>
    <message>
        <source>Number of tenant households</source>
        <translation>Antall leilendinger</translation>
    </message>
    <message>
        <source>Community Tithe Level</source>
        <translation>Bygdas tiende</translation>
    </message>
    <message>
        <source>Community tithe level, % of domestic production</source>
        <translation>Bygdas tiende, % av gårdenes avkastning</translation>
    </message>
    <message>
        <source>% of domestic production</source>
        <translation>% av gårdenes avkastning</translation>
    </message>
    <message>
        <source>Community Rent Level</source>
        <translation>Bygdas landskyld</translation>
    </message>
    <message>
        <source>Community rent level, % of domestic production</source>
        <translation>Bygdas landskyld, % av gårdenes avkastning</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begynn</translation>
    </message>
    <message>
        <source>Picture of land with different pasture</source>
        <translation>Bilde av jord med ulike beiter</translation>
    </message>
    <message>
        <source>Your Land</source>
        <translation>Din jord</translation>
    </message>
    <message>
        <source>Your pasture consists of</source>
        <translation>Beitet ditt består av</translation>
    </message>
    <message>
        <source>Infield (Best Pasture)</source>
        <translation>Innmark (beste beite)</translation>
    </message>
    <message>
        <source>Good Outfield</source>
        <translation>God utmark</translation>
    </message>
    <message>
        <source>Average Outfield</source>
        <translation>Middels utmark</translation>
    </message>
    <message>
        <source>Poor Outfield</source>
        <translation>Skrinn utmark</translation>
    </message>
    <message>
        <source>Your Stock</source>
        <translation>Din buskap</translation>
    </message>
    <message>
        <source>You have the following stock:</source>
        <translation>Du har disse dyrene:</translation>
    </message>
    <message>
        <source>and a horse, a couple of pigs and some dogs.</source>
        <translation>og en hest, et par griser og noen hunder.</translation>
    </message>
    <message>
        <source>Stock Production</source>
        <translation>Husdyrhold</translation>
    </message>
    <message>
        <source>Your animals have a fertility rate of:</source>
        <translation>Dyrenes fruktbarhet er:</translation>
    </message>
    <message>
        <source>Your stock requires the following fodder:</source>
        <translation>Dyrene dine trenger dette fôret:</translation>
    </message>
    <message>
        <source>kg/year</source>
        <translation>kg/år</translation>
    </message>
    <message>
        <source>Help on stock production</source>
        <translation>Hjelp til husdyrhold</translation>
    </message>
    <message>
        <source>800 hectares of land, of which</source>
        <translation>800 hektar jord, derav</translation>
    </message>
    <message>
        <source>155 hectares of land, of which</source>
        <translation>155 hektar jord, derav</translation>
    </message>
    <message>
        <source>400 hectares of land, of which</source>
        <translation>400 hektar jord, derav</translation>
    </message>
    <message>
        <source>125 hectares of land, of which</source>
        <translation>125 hektar jord, derav</translation>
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
        <translation>Fôr til storfe, kg i året per voksent melkedyr</translation>
    </message>
    <message>
        <source>Sheep and goat fodder, kg a year per mature lactating adult</source>
        <translation>Fôr til sau og geit, kg i året per voksent melkedyr</translation>
    </message>
    <message>
        <source>Household floor area, square metres for each person of the hall</source>
        <translation>Husstandens gulvareal, kvadratmeter per person i hallen</translation>
    </message>
    <message>
        <source>kg a year</source>
        <translation>kg i året</translation>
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
        <translation>%1    Storfe</translation>
    </message>
    <message>
        <source>%1    Sheep and Goats</source>
        <translation>%1    Sau og geit</translation>
    </message>
    <message>
        <source>Your herd needs %1 kg of fodder a year</source>
        <translation>Buskapen din trenger %1 kg fôr i året</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <translation>Fyll ut alle feltene med tall! Bruk punktum i desimaltall, f.eks. 1.5.</translation>
    </message>
    <message>
        <source>Every box holds its default value.</source>
        <translation>Alle feltene har fått standardverdiene.</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <comment>spoken</comment>
        <extracomment>The same words as a voice reads them: abbreviations written out (&quot;for example&quot;).</extracomment>
        <translation>Fyll ut alle feltene med tall! Bruk punktum i desimaltall, for eksempel 1.5.</translation>
    </message>
</context>
</TS>
