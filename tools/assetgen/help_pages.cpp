/*
 * Builds two complete web pages in memory: the guide to the game and a short note on mailing the
 * score tables. Each page is joined from three pieces in a fixed order: the start of the head with
 * the title, the style block that both share, then the end of the head and the whole body. The
 * functions take no input, keep nothing between calls and write no file, so they return the same
 * text each time and leave storing it to the caller.
 */
#include "help_pages.h"

namespace assetgen {

namespace {
// Brings its own opening and closing style tags, so it fits only where a page's head is still
// open. As a raw string it can hold the quotes around Liberation Sans unescaped, but it ends at
// the first closing parenthesis that is followed directly by a quote, so the rules must not
// contain that pair. A change here alters both pages.
const char* const PageStyle = R"(<style>
body { font-family: Arial, "Liberation Sans", sans-serif; background: #10182a; color: #e8e8e8; margin: 2em auto;
       max-width: 46em; line-height: 1.45; }
h1 { color: #ffff00; } h2 { color: #ffd24a; border-bottom: 1px solid #445; padding-bottom: .2em; }
dt { color: #ffff80; font-weight: bold; } dd { margin: 0 0 .6em 1.5em; }
table { border-collapse: collapse; } td, th { border: 1px solid #445; padding: .2em .6em; text-align: left; }
</style>)";
}  // namespace

// The numbers in the guide, such as 117 countries, ten cargo planes, blocks of 3 x 3 fields and
// ten turns, are typed into the text and not taken from the game's constants. When a rule of the
// game changes, the sentence about it has to be changed here by hand.
std::string HelpPage() {
    // Stops after the title and leaves the head open for the style block. The page declares itself
    // as UTF-8, so any accented letter added to the text must be stored in that encoding to show
    // correctly.
    std::string page = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>KVRN - How to play</title>
)";
    // Has to come before the next piece, which closes the head.
    page += PageStyle;
    // Begins with a line break because the style block ends without one. The text is HTML, so
    // special characters need entities: the ampersand in the Find & Rescue row is written as one.
    page += R"(
</head><body>
<h1>How to play</h1>
<p>You are the boss of an Agency that works in 117 countries of six regions: Europe, North America,
South America, the Middle East, Asia and Africa. Each game is one mission. You travel by cargo plane,
trade on the markets of the countries you visit, hire people and equipment, set up stations that earn
money every day, and fight when you are intercepted, attacked or go on the attack yourself.</p>

<h2>The main menu</h2>
<dl>
<dt>New Game</dt><dd>Choose a mission from the list, then your boss character and the names of your
player and your Agency. The briefing tells you the goal; then the world map opens.</dd>
<dt>Load Game</dt><dd>Continue a game you saved earlier (the files ending in .sav in the SAVE folder).</dd>
<dt>Score Tables</dt><dd>The ten best results of every mission.</dd>
<dt>Help</dt><dd>This page.</dd>
<dt>About</dt><dd>The version of the game.</dd>
<dt>Exit</dt><dd>Leave the game.</dd>
</dl>

<h2>Missions</h2>
<p>Every mission has a goal of one of seven kinds, and most have a time limit in days:</p>
<table>
<tr><th>Goal</th><th>You win when</th></tr>
<tr><td>Quick Profit</td><td>your Agency's profit reaches the amount the mission names</td></tr>
<tr><td>Make Profit</td><td>the time is up: the mission ends and your profit is your score</td></tr>
<tr><td>Find and Destroy</td><td>you destroy the target unit in battle</td></tr>
<tr><td>Establish base</td><td>you own the number of stations of the named kind</td></tr>
<tr><td>Rob a Bank</td><td>you rob the bank of the named country</td></tr>
<tr><td>Find &amp; Rescue</td><td>you find the person the mission names</td></tr>
<tr><td>Overthrow Government</td><td>you win a coup in the named country</td></tr>
</table>
<p>You lose when the time runs out before the goal is reached, when your boss falls in battle, or when
the mission's own condition fails (the briefing says which).</p>

<h2>The world map</h2>
<p>The map shows the whole world or one region. Switch views with the region buttons, or click a
region's name on the world map. The map can be coloured by the political state of each country
(Normal, Disorder, Sanctions, Cold war, Civil war, War), with more detail, or by how each country sees
your Agency (enemy, neutral, ally). The panel on the right shows the country you are in, the date and
time, your money and your cargo room.</p>
<p>Time passes only while you travel and while you fight. Each new day the world changes: prices move,
countries fall into and out of crises, the mission's enemies move, and your stations pay their profit.
The daily report shows what happened; click it to close it.</p>

<h2>Travel</h2>
<p>Click a country on the map. The travel dialog shows the distance and the travel time; TRAVEL starts
the journey. Your speed is the speed of your slowest cargo plane. On the way you may be intercepted,
and on arrival the police, the army, lawyers or criminals may take an interest in you.</p>

<h2>Trade</h2>
<p>Every country has a market. Prices depend on the kind of goods, the country's political state (arms
sell dear in a war), whether the country makes the goods itself, and the day's trend. Buy what is cheap
here and sell it where it is dear. Everything you buy must fit into your cargo planes; buy more cargo
planes to carry more (you may own up to ten). You can also hire people: secretaries, lawyers, bodyguards,
agents and soldiers travel with you as your escort and fight for you.</p>

<h2>Stations</h2>
<p>A station in a country earns a profit every day, keeps units for you and watches the country (a
Complex or a Base also watches the neighbouring countries). There are five kinds: Cell, House,
Building, Complex and Base; each costs more, earns more, holds more units and defends itself better.
Stations can be attacked; keep units there to defend them. Move units between a station and your escort
on the station screen.</p>

<h2>Escort</h2>
<p>The escort screen shows the units travelling with you. Repair damaged units there, or sell them.</p>

<h2>Battles</h2>
<p>When you are intercepted or attacked, or attack yourself, you may fight, pay, run away or let them go,
as the situation allows. A battle is fought on two blocks of 3 x 3 fields: yours on the left, the enemy's
on the right. Drag your units from the tray onto your fields, then fight turn by turn. Each unit is strong
in some kinds of combat and weak in others; units gain experience and rise in level. Each side has a
headquarters: when its strength falls to nothing, that side has lost. After ten turns with your
headquarters standing the battle ends undecided. Units you capture join you; if your cargo planes cannot
carry everything afterwards, the excess is sold.</p>

<h2>Score</h2>
<p>When the mission ends, the result screen shows your profit, your stations, the enemies destroyed and
your score. A won mission enters the mission's table of the ten best.</p>

<h2>Saving</h2>
<p>Save the game from the world map; load it again from the main menu's Load Game.</p>
</body></html>
)";
    return page;
}

// Uses the same three steps as the guide. The text makes promises about the score screen, that the
// player sends the message and that the recipient starts empty, and nothing here enforces them, so
// it must be kept in step with that screen.
std::string SubmitPage() {
    std::string page = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>KVRN - Sending your scores</title>
)";
    // Appended while the head is open, as in the guide, so both pages look alike.
    page += PageStyle;
    page += R"(
</head><body>
<h1>Sending your scores</h1>
<p>The score screen can send all your score tables by e-mail. It prepares a message in your own mail
program with the tables attached; you check it and send it yourself. Nothing is sent without you.</p>
<p>The recipient is a setting of the game; it is empty unless you set it, and you can type any address
in your mail program before you send.</p>
</body></html>
)";
    return page;
}

}  // namespace assetgen
