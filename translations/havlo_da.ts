<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>DisplayHint</name>
    <message>
        <source>Qt&apos;s Wayland platform is not installed; install it with &apos;%1&apos; (as root)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM is unknown; the available ones are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos; named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop&apos;s display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; needs Qt&apos;s Wayland platform, which is not installed; install it with &apos;%2&apos; (as root)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no graphical display could be opened; for a virtual one, install it with &apos;%1&apos; (as root) and start the game with &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Your Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image of community lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bishop&apos;s Manor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>District Chief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Farmers (Bondi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenant Farmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Tithes (tax): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10% (of income)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rents (from tenants):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of the North Atlantic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of the North Atlantic: set the key variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bishop Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bondi Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chief Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm Type?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Farm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bondi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAVLO  The Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A longship under sail on the open sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Year is 1050</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers in household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Your Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Your Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Stock Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of your stock to cull this year?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cows to cull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep and goats to cull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep and Goats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on culling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need wild resources. How many?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seals to catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caribou to catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caribou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on hunting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your income from your tenants is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your outgoings from taxes (tithes) are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your balance at the end of the year is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survive to next year ...?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key variables to explore QUERNSET II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fodder Requirements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cattle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cattle fodder, kg/year for a mature lactating adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/year for mature lactating adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep and goat fodder, kg/year per mature lactating adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/year per mature lactating adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Fertility Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock fertility rate, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition of available pasture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture area, % of maximum possible pasture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of maximum possible pasture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture yield, % of maximum normal yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of maximum normal yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelled human floor area of about </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household floor area, square metres per person of the hall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sq. m/person/hall area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Chief Households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of chief households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which collects </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chief households&apos; share, % of farm rents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of farm rents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Bondi Households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of bondi households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bondi households&apos; share, % of farm rents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Tenant Households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of tenant households</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Tithe Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community tithe level, % of domestic production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of domestic production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Rent Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community rent level, % of domestic production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of land with different pasture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pasture consists of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infield (Best Pasture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Outfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Outfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor Outfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the following stock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and a horse, a couple of pigs and some dogs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your animals have a fertility rate of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stock requires the following fodder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on stock production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>800 hectares of land, of which</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>155 hectares of land, of which</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 hectares of land, of which</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125 hectares of land, of which</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopHousehold</name>
    <message>
        <source>The date is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>havlo::TFormBishopStock</name>
    <message>
        <source>%1    Cattle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Sheep and Goats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your herd needs %1 kg of fodder a year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>havlo::TFormFarmType</name>
    <message>
        <source>The year is 1050</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>havlo::TFormInput</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill all the boxes with numbers!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
