<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is_IS">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Sýnir þessa hjálp.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s version.</source>
        <translation>Sýnir útgáfu leiksins.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>óþekktur valkostur &apos;%1&apos;; &apos;%2&apos; sýnir valkostina</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; &apos;%2&apos; lists the options</source>
        <translation>óvænt viðfang &apos;%1&apos;; &apos;%2&apos; sýnir valkostina</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Notkun: %1 [valkostur]</translation>
    </message>
    <message>
        <source>Run a farm in a North Atlantic settlement in the year 1050</source>
        <translation>Rektu bú í byggð við Norður-Atlantshaf árið 1050</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valkostir:</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>ekki tókst að skrifa svarið: %1</translation>
    </message>
</context>
<context>
    <name>DisplayHint</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed; install it with &apos;%1&apos; (as root)</source>
        <translation>Wayland-verkvangur Qt er ekki uppsettur; settu hann upp með &apos;%1&apos; (sem root)</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM is unknown; the available ones are %2</source>
        <translation>verkvangurinn &apos;%1&apos; í QT_QPA_PLATFORM er óþekktur; tiltækir verkvangar eru %2</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop&apos;s display</source>
        <translation>verkvangurinn &apos;%1&apos; í QT_QPA_PLATFORM opnaði engan skjá; fjarlægðu QT_QPA_PLATFORM til að nota skjá skjáborðsins</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; needs Qt&apos;s Wayland platform, which is not installed; install it with &apos;%2&apos; (as root)</source>
        <translation>Wayland-skjárinn &apos;%1&apos; þarf Wayland-verkvang Qt, sem er ekki uppsettur; settu hann upp með &apos;%2&apos; (sem root)</translation>
    </message>
    <message>
        <source>no graphical display could be opened; for a virtual one, install it with &apos;%1&apos; (as root) and start the game with &apos;%2&apos;</source>
        <translation>enginn myndrænn skjár opnaðist; settu upp sýndarskjá með &apos;%1&apos; (sem root) og ræstu leikinn með &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; answered, but Qt&apos;s Wayland platform could not open it</source>
        <translation>Wayland-skjárinn &apos;%1&apos; svaraði, en Wayland-verkvangur Qt gat ekki opnað hann</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer</source>
        <translation>Wayland-skjárinn &apos;%1&apos; svaraði ekki</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not let the game in (as another user, or with a stale XAUTHORITY)</source>
        <translation>X-skjárinn &apos;%1&apos; hleypti leiknum ekki inn (sem annar notandi eða með úrelta XAUTHORITY)</translation>
    </message>
    <message>
        <source>the X display &apos;%1&apos; did not answer</source>
        <translation>X-skjárinn &apos;%1&apos; svaraði ekki</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Tala varð of stór fyrir útreikninginn</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Óþekkt villa</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Your Community</source>
        <translation>Byggðin þín</translation>
    </message>
    <message>
        <source>Image of community lands</source>
        <translation>Mynd af landi byggðarinnar</translation>
    </message>
    <message>
        <source>Bishop&apos;s Manor</source>
        <translation>Biskupssetur</translation>
    </message>
    <message>
        <source>District Chief</source>
        <translation>Höfðingi</translation>
    </message>
    <message>
        <source>Free Farmers (Bondi)</source>
        <translation>Frjálsir bændur</translation>
    </message>
    <message>
        <source>Tenant Farmers</source>
        <translation>Landsetar</translation>
    </message>
    <message>
        <source>Social Costs</source>
        <translation>Gjöld</translation>
    </message>
    <message>
        <source>Social Tithes (tax): </source>
        <translation>Tíund (skattur): </translation>
    </message>
    <message>
        <source>10% (of income)</source>
        <translation>10% (af tekjum)</translation>
    </message>
    <message>
        <source>Rents (from tenants):</source>
        <translation>Landskuld:</translation>
    </message>
    <message>
        <source>Map of the North Atlantic</source>
        <translation>Kort af Norður-Atlantshafi</translation>
    </message>
    <message>
        <source>Map of the North Atlantic: set the key variables</source>
        <translation>Kort af Norður-Atlantshafi: stilltu lykiltölurnar</translation>
    </message>
    <message>
        <source>Bishop Household</source>
        <translation>Heimili biskups</translation>
    </message>
    <message>
        <source>Bondi Household</source>
        <translation>Heimili bónda</translation>
    </message>
    <message>
        <source>Chief Household</source>
        <translation>Heimili höfðingja</translation>
    </message>
    <message>
        <source>Poor Household</source>
        <translation>Fátækt heimili</translation>
    </message>
    <message>
        <source>Farm Type?</source>
        <translation>Hvaða stétt?</translation>
    </message>
    <message>
        <source>Choose Your Farm Type:</source>
        <translation>Veldu þér stétt:</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Biskup</translation>
    </message>
    <message>
        <source>Chief</source>
        <translation>Höfðingi</translation>
    </message>
    <message>
        <source>Bondi</source>
        <translation>Bóndi</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Fátækur</translation>
    </message>
    <message>
        <source>HAVLO  The Beginning</source>
        <translation>HAVLO  Upphafið</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ganga inn</translation>
    </message>
    <message>
        <source>A longship under sail on the open sea</source>
        <translation>Langskip undir seglum á opnu hafi</translation>
    </message>
    <message>
        <source>House Image</source>
        <translation>Mynd af húsi</translation>
    </message>
    <message>
        <source>The Year is 1050</source>
        <translation>Árið er 1050</translation>
    </message>
    <message>
        <source>Your Household</source>
        <translation>Heimilið þitt</translation>
    </message>
    <message>
        <source>Numbers in household</source>
        <translation>Fjöldi heimilisfólks</translation>
    </message>
    <message>
        <source>Food Needed</source>
        <translation>Matarþörf</translation>
    </message>
    <message>
        <source>View Your Community</source>
        <translation>Skoða byggðina</translation>
    </message>
    <message>
        <source>View Your Land</source>
        <translation>Skoða jörðina</translation>
    </message>
    <message>
        <source>More Information...</source>
        <translation>Nánari upplýsingar...</translation>
    </message>
    <message>
        <source>View Stock Details</source>
        <translation>Skoða búféð</translation>
    </message>
    <message>
        <source>Your Decisions</source>
        <translation>Ákvarðanir þínar</translation>
    </message>
    <message>
        <source>How many of your stock to cull this year?</source>
        <translation>Hve mörgum dýrum á að slátra í ár?</translation>
    </message>
    <message>
        <source>Cows to cull</source>
        <translation>Kýr til slátrunar</translation>
    </message>
    <message>
        <source>Cows</source>
        <translation>Kýr</translation>
    </message>
    <message>
        <source>Sheep and goats to cull</source>
        <translation>Sauðfé og geitfé til slátrunar</translation>
    </message>
    <message>
        <source>Sheep and Goats</source>
        <translation>Sauðfé og geitfé</translation>
    </message>
    <message>
        <source>Cull</source>
        <translation>Slátra</translation>
    </message>
    <message>
        <source>Help on culling</source>
        <translation>Leiðbeiningar um slátrun</translation>
    </message>
    <message>
        <source>You will need wild resources. How many?</source>
        <translation>Þú þarft að fara á veiðar. Hve mörg dýr?</translation>
    </message>
    <message>
        <source>Seals to catch</source>
        <translation>Selir sem á að veiða</translation>
    </message>
    <message>
        <source>Seals</source>
        <translation>Selir</translation>
    </message>
    <message>
        <source>Caribou to catch</source>
        <translation>Hreindýr sem á að veiða</translation>
    </message>
    <message>
        <source>Caribou</source>
        <translation>Hreindýr</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Veiða</translation>
    </message>
    <message>
        <source>Help on hunting</source>
        <translation>Leiðbeiningar um veiðar</translation>
    </message>
    <message>
        <source>Your income from your tenants is:</source>
        <translation>Tekjur þínar af landsetum:</translation>
    </message>
    <message>
        <source>Your outgoings from taxes (tithes) are:</source>
        <translation>Útgjöld þín í skatt (tíund):</translation>
    </message>
    <message>
        <source>Your balance at the end of the year is:</source>
        <translation>Staða þín í árslok:</translation>
    </message>
    <message>
        <source>Survive to next year ...?</source>
        <translation>Lifa af til næsta árs ...?</translation>
    </message>
    <message>
        <source>Input Form</source>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>Key variables to explore QUERNSET II</source>
        <translation>Lykiltölur til að kanna QUERNSET II</translation>
    </message>
    <message>
        <source>Apply Default Values</source>
        <translation>Nota sjálfgefin gildi</translation>
    </message>
    <message>
        <source>Fodder Requirements:</source>
        <translation>Fóðurþörf:</translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation>Naut</translation>
    </message>
    <message>
        <source>kg/year for mature lactating adult</source>
        <translation>kg/ár á fullorðið mjólkurdýr</translation>
    </message>
    <message>
        <source>kg/year per mature lactating adult</source>
        <translation>kg/ár á fullorðið mjólkurdýr</translation>
    </message>
    <message>
        <source>Stock Fertility Rate (%)</source>
        <translation>Frjósemi búfjár (%)</translation>
    </message>
    <message>
        <source>Stock fertility rate, %</source>
        <translation>Frjósemi búfjár, %</translation>
    </message>
    <message>
        <source>Condition of available pasture:</source>
        <translation>Ástand beitilands:</translation>
    </message>
    <message>
        <source>Pasture area, % of maximum possible pasture area</source>
        <translation>Stærð beitilands, % af mestu mögulegu stærð</translation>
    </message>
    <message>
        <source>% of maximum possible pasture area</source>
        <translation>% af mesta mögulega beitilandi</translation>
    </message>
    <message>
        <source>Pasture yield, % of maximum normal yield</source>
        <translation>Afrakstur beitar, % af mesta eðlilega afrakstri</translation>
    </message>
    <message>
        <source>% of maximum normal yield</source>
        <translation>% af mesta eðlilega afrakstri</translation>
    </message>
    <message>
        <source>Household Size</source>
        <translation>Stærð heimilis</translation>
    </message>
    <message>
        <source>Modelled human floor area of about </source>
        <translation>Gólfflötur í skálanum, um </translation>
    </message>
    <message>
        <source> sq. m/person/hall area</source>
        <translation> m² á mann</translation>
    </message>
    <message>
        <source>Community characteristics</source>
        <translation>Bæir byggðarinnar</translation>
    </message>
    <message>
        <source>Number of Chief Households</source>
        <translation>Fjöldi höfðingjasetra</translation>
    </message>
    <message>
        <source>Number of chief households</source>
        <translation>Fjöldi höfðingjasetra</translation>
    </message>
    <message>
        <source>which collects </source>
        <translation>sem fá </translation>
    </message>
    <message>
        <source>Chief households&apos; share, % of farm rents</source>
        <translation>Hlutur höfðingjasetra, % af landskuld</translation>
    </message>
    <message>
        <source>% of farm rents</source>
        <translation>% af landskuld</translation>
    </message>
    <message>
        <source>Number of Bondi Households</source>
        <translation>Fjöldi bóndabæja</translation>
    </message>
    <message>
        <source>Number of bondi households</source>
        <translation>Fjöldi bóndabæja</translation>
    </message>
    <message>
        <source>which collect</source>
        <translation>sem fá</translation>
    </message>
    <message>
        <source>Bondi households&apos; share, % of farm rents</source>
        <translation>Hlutur bóndabæja, % af landskuld</translation>
    </message>
    <message>
        <source>Number of Tenant Households</source>
        <translation>Fjöldi landseta</translation>
    </message>
    <message>
        <source>Number of tenant households</source>
        <translation>Fjöldi landseta</translation>
    </message>
    <message>
        <source>Community Tithe Level</source>
        <translation>Tíund byggðarinnar</translation>
    </message>
    <message>
        <source>Community tithe level, % of domestic production</source>
        <translation>Tíund byggðarinnar, % af afurðum búanna</translation>
    </message>
    <message>
        <source>% of domestic production</source>
        <translation>% af afurðum búanna</translation>
    </message>
    <message>
        <source>Community Rent Level</source>
        <translation>Landskuld byggðarinnar</translation>
    </message>
    <message>
        <source>Community rent level, % of domestic production</source>
        <translation>Landskuld byggðarinnar, % af afurðum búanna</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Byrja</translation>
    </message>
    <message>
        <source>Picture of land with different pasture</source>
        <translation>Mynd af landi með misgóðri beit</translation>
    </message>
    <message>
        <source>Your Land</source>
        <translation>Jörðin þín</translation>
    </message>
    <message>
        <source>Your pasture consists of</source>
        <translation>Beitilandið þitt er</translation>
    </message>
    <message>
        <source>Infield (Best Pasture)</source>
        <translation>Tún (besta beitin)</translation>
    </message>
    <message>
        <source>Good Outfield</source>
        <translation>Góður úthagi</translation>
    </message>
    <message>
        <source>Average Outfield</source>
        <translation>Meðalgóður úthagi</translation>
    </message>
    <message>
        <source>Poor Outfield</source>
        <translation>Rýr úthagi</translation>
    </message>
    <message>
        <source>800 hectares of land, of which</source>
        <translation>800 hektarar lands, þar af</translation>
    </message>
    <message>
        <source>155 hectares of land, of which</source>
        <translation>155 hektarar lands, þar af</translation>
    </message>
    <message>
        <source>400 hectares of land, of which</source>
        <translation>400 hektarar lands, þar af</translation>
    </message>
    <message>
        <source>125 hectares of land, of which</source>
        <translation>125 hektarar lands, þar af</translation>
    </message>
    <message>
        <source>Your Stock</source>
        <translation>Búféð þitt</translation>
    </message>
    <message>
        <source>You have the following stock:</source>
        <translation>Þú átt þetta búfé:</translation>
    </message>
    <message>
        <source>and a horse, a couple of pigs and some dogs.</source>
        <translation>og einn hest, tvö svín og nokkra hunda.</translation>
    </message>
    <message>
        <source>Stock Production</source>
        <translation>Búfjárrækt</translation>
    </message>
    <message>
        <source>Your animals have a fertility rate of:</source>
        <translation>Frjósemi búfjárins er:</translation>
    </message>
    <message>
        <source>Your stock requires the following fodder:</source>
        <translation>Búféð þarf þetta fóður:</translation>
    </message>
    <message>
        <source>kg/year</source>
        <translation>kg/ár</translation>
    </message>
    <message>
        <source>Help on stock production</source>
        <translation>Leiðbeiningar um búfjárrækt</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is its figure. Put a no-break space before the sign where the language writes one.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source> %1%</source>
        <extracomment>A percentage set in by a blank, as a few shares of the land windows are; %1 is its figure. Where the sign takes a space, leave the blank out: the share has no room for both.</extracomment>
        <translation> %1%</translation>
    </message>
    <message>
        <source>Cattle fodder, kg a year for a mature lactating adult</source>
        <translation>Fóður nautgripa, kg á ári á hvert fullorðið mjólkandi dýr</translation>
    </message>
    <message>
        <source>Sheep and goat fodder, kg a year per mature lactating adult</source>
        <translation>Fóður sauðfjár og geitfjár, kg á ári á hvert fullorðið mjólkandi dýr</translation>
    </message>
    <message>
        <source>Household floor area, square metres for each person of the hall</source>
        <translation>Gólfflötur heimilisins, fermetrar á mann í skálanum</translation>
    </message>
    <message>
        <source>kg a year</source>
        <translation>kg á ári</translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopHousehold</name>
    <message>
        <source>The date is %1</source>
        <translation>Nú er árið %1</translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopStock</name>
    <message>
        <source>%1    Cattle</source>
        <translation>%1    Naut</translation>
    </message>
    <message>
        <source>%1    Sheep and Goats</source>
        <translation>%1    Sauðfé og geitfé</translation>
    </message>
    <message>
        <source>Your herd needs %1 kg of fodder a year</source>
        <translation>Hjörðin þín þarf %1 kg fóðurs á ári</translation>
    </message>
</context>
<context>
    <name>havlo::TFormFarmType</name>
    <message>
        <source>The year is 1050</source>
        <translation>Árið er 1050</translation>
    </message>
</context>
<context>
    <name>havlo::TFormInput</name>
    <message>
        <source>Error</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <translation>Fylltu alla reitina með tölum! Notaðu punkt í tugabrotum, t.d. 1.5.</translation>
    </message>
    <message>
        <source>Every box holds its default value.</source>
        <translation>Allir reitirnir hafa fengið sjálfgefin gildi.</translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <comment>spoken</comment>
        <extracomment>The same words as a voice reads them: abbreviations written out (&quot;for example&quot;).</extracomment>
        <translation>Fylltu alla reitina með tölum! Notaðu punkt í tugabrotum, til dæmis 1.5.</translation>
    </message>
</context>
</TS>
