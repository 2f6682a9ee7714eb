/*
 * Holds the texts of the 64 I Ching hexagrams and copies them into four arrays that share one
 * index, the King Wen number less one. The source is a constant table of plain C strings, private
 * to this file. FillHexagramTexts walks it once and turns each row of five fields into four
 * QStrings, the last of which joins two fields. The arrays hold no text until that call, so it
 * must come before the first lookup. Nothing here is worked out from the six lines of a hexagram,
 * so a caller has to bring the King Wen position with it.
 */
#include "QvHexagramTexts.h"

namespace QvGlobal {

// The bounds are inclusive, so there are 65 slots: hexagram 1 is in slot 0, hexagram 64 in slot
// 63, and slot 64 stays empty. An index that is not reduced by one gives a plausible but wrong
// answer instead of an error: slot 29 holds "Li", number 30, and not "K'an", number 29.
QvArray<QString> HexagramNames(0, 64);
// Shares its index with the other three arrays, so one King Wen position fetches the whole entry.
// Sorting or filtering one array alone would pair a title with another hexagram's reading.
QvArray<QString> HexagramTitles(0, 64);
// Each slot is one string with its keywords parted by a comma and a space. The number of keywords
// varies, from three for hexagram 29 to seven for hexagram 14, so a reader must not count on a
// fixed number of parts.
QvArray<QString> HexagramKeywords(0, 64);
// Holds two texts in one string, the advice first and the conduct of the wise after the separator.
// For hexagram 1 the join reads "... or Push Too Hard. : The Wise Man Nerves Himself to Ceaseless
// Activity." The full stop before the colon belongs to the advice.
QvArray<QString> HexagramReadings(0, 64);

namespace {

// One row of the source table. The rows are filled by position and all five fields have the same
// type, so two swapped strings still compile and simply end up in the wrong array. A row with too
// few strings also compiles: the fields left over become null pointers, which QString::fromLatin1
// turns into empty text.
struct HexagramText {
    // Not a unique key: "Ch'ien" is both 1 and 15, "K'un" both 2 and 47, and "Li" both 10 and 30.
    // The apostrophe also matters, since "P'i" is number 12 while "Pi" is 8 and 22, and "Chien"
    // (39 and 53) is not "Ch'ien". Look an entry up by its index, and do not strip the apostrophes
    // when comparing names.
    const char *name;
    // Differs in all 64 rows, so it tells apart the hexagrams that share a name: the two called
    // "Sun" are "Decrease" (41) and "The Gentle Wind" (57). Keep a new wording distinct from the
    // other titles, or a name and title shown together may no longer identify one hexagram.
    const char *title;
    // A keyword may be more than one word, such as "Small Gains" in 9 or "The Unexpected" in 25,
    // so the list divides at the commas and not at the spaces. A comma inside a keyword would make
    // it count as two. The same keyword can occur under several hexagrams; "Caution" is found in
    // 6, 10 and 29 among others.
    const char *keywords;
    // Must not contain a colon, because the fill puts one after this text to mark where it ends. A
    // colon inside the advice would come first in the joined string, and a reader that divides at
    // the first colon would cut the advice short and push its remainder into the second part.
    // Commas and full stops do no harm.
    const char *advice; // two to five sentences
    // Needs to be free of colons as well, so that the joined reading keeps exactly one. Its
    // opening words are no substitute for that mark: most rows begin with "The Wise Man", but 8
    // begins with "The Wise Kings", 11 with "The Wise Ruler" and 42 with "When the Wise Man".
    const char *wise; // one sentence on the conduct of the wise
};

// In King Wen order; the comment is the King Wen number.
// clang-format off
const HexagramText Hexagrams[64] = {
    // 1
    {"Ch'ien", "The Creative", "Energy, Creativity, Action, Persistence, Masculinity",
     "An Auspicious Time. Go Ahead with your Plans, you have the Energy to Succeed. Do Not be Too Confident or Push Too Hard.",
     "The Wise Man Nerves Himself to Ceaseless Activity."},
    // 2
    {"K'un", "The Receptive", "Devotion, Patience, Support, Nurture, Femininity",
     "A Time to Follow rather than to Lead. Be Open and Yielding, and let Others Set the Course. Quiet Support will Achieve more than Forceful Action.",
     "The Wise Man Bears the World with Breadth of Heart, as the Earth Bears All Things."},
    // 3
    {"Chun", "Difficult Beginnings", "Birth, Chaos, Struggle, Growth, Perseverance",
     "A New Venture Meets Early Confusion, like a Seedling Pushing through Hard Ground. Do Not Give Up, but Do Not Rush Ahead Alone. Find Helpers and Put Things in Order One Step at a Time. Perseverance Brings Great Success.",
     "The Wise Man Brings Order out of Confusion, as a Weaver Sorts Tangled Threads."},
    // 4
    {"Meng", "Youthful Folly", "Inexperience, Learning, Humility, Guidance",
     "You Lack the Experience this Matter Needs. Find a Good Teacher and Listen Well, but Do Not Ask the Same Question Over and Over. Learning Comes to Those who are Sincere.",
     "The Wise Man Builds his Character by being Thorough in all that he Does."},
    // 5
    {"Hsu", "Waiting", "Patience, Nourishment, Timing, Confidence",
     "The Goal is in Sight but the Time is Not Yet Right. Wait Calmly and Keep up your Strength. Worry Achieves Nothing, while Patience Brings Success when the Moment Comes. Then Crossing the Great Water will Bring Good Fortune.",
     "The Wise Man Eats, Drinks and Stays in Good Spirits while he Waits."},
    // 6
    {"Sung", "Conflict", "Dispute, Opposition, Caution, Compromise, Litigation",
     "A Dispute is Brewing and you may Feel Sure that you are Right. Stop Halfway and Seek a Fair Settlement rather than Fight to the Bitter End. Ask the Advice of Someone Wise and Impartial. Do Not Start Anything Important until the Quarrel is Over.",
     "The Wise Man Thinks Carefully at the Start of every Venture, so that Quarrels Never Begin."},
    // 7
    {"Shih", "The Army", "Discipline, Leadership, Organisation, Strength, Loyalty",
     "Success Needs Discipline and a Leader whom Others can Trust. Organise your Resources and Keep your Aims Just. Strength Held in Reserve is Strength that Lasts.",
     "The Wise Man Wins Followers by being Generous to the People and Caring for them."},
    // 8
    {"Pi", "Holding Together", "Unity, Alliance, Loyalty, Fellowship",
     "Join with Others who Share your Aims. Act Now, for Those who Hang Back Find the Circle Closed against them. Ask yourself whether you are Worthy to Stand at its Centre.",
     "The Wise Kings Granted Lands to their Followers and Kept Close Ties with the Lords of every Region."},
    // 9
    {"Hsiao Ch'u", "Small Restraint", "Restraint, Gentleness, Patience, Small Gains",
     "Dense Clouds Gather but No Rain Falls Yet. Small Obstacles Hold you Back, so Use Gentle Persuasion instead of Force. Modest Gains Now Prepare the Way for Greater Ones Later.",
     "The Wise Man Polishes the Outward Form of his Nature while Great Deeds must Wait."},
    // 10
    {"Li", "Treading Carefully", "Conduct, Caution, Courtesy, Risk, Manners",
     "You are Treading on the Tail of the Tiger, yet it does Not Bite. Good Manners and a Clear Sense of your Place Carry you through Danger. Be Courteous even to Those who are Rough with you.",
     "The Wise Man Tells High from Low, and so Sets the Minds of the People at Rest."},
    // 11
    {"T'ai", "Peace", "Harmony, Prosperity, Balance, Growth, Good Fortune, Cooperation",
     "Heaven and Earth are in Harmony, the Small Departs and the Great Approaches. A Time of Prosperity and Goodwill in which Plans Flourish. Use it Wisely and Share your Good Fortune.",
     "The Wise Ruler Shares out the Gifts of Heaven and Earth and Orders them for the Good of the People."},
    // 12
    {"P'i", "Standstill", "Stagnation, Obstruction, Decline, Withdrawal, Integrity",
     "Heaven and Earth have Drawn Apart and Nothing Flows between them. Petty People are in the Ascendant, so Do Not be Tempted by Offers of Rank or Reward. Hold to your Principles and Wait for the Tide to Turn.",
     "The Wise Man Withdraws into his Inner Worth and Refuses Honours in a Time of Decline."},
    // 13
    {"T'ung Jen", "Fellowship", "Community, Friendship, Openness, Shared Goals",
     "Work Openly with Others for a Common Purpose. A Fellowship Built on Shared Values rather than Private Interest can Cross the Great Water. Leave Cliques and Factions Behind.",
     "The Wise Man Sorts People by their Clans and Things by their Kinds, so that Each Finds its Fellows."},
    // 14
    {"Ta Yu", "Great Possession", "Abundance, Wealth, Success, Generosity, Modesty, Influence, Responsibility",
     "Great Riches and Influence are within your Reach. Hold them with Modesty and Share them Freely, and they will Last. Pride in what you Own is the One Real Danger.",
     "The Wise Man Checks what is Bad and Furthers what is Good, in Harmony with the Will of Heaven."},
    // 15
    {"Ch'ien", "Modesty", "Humility, Balance, Moderation, Respect",
     "Modesty Carries Things Through to a Good End. Do Not Boast of your Achievements, and Give Credit to Others. The Humble Find Support where the Proud Meet Resistance.",
     "The Wise Man Takes from what is Too Much and Gives to what is Too Little, and so Weighs All Things Fairly."},
    // 16
    {"Yu", "Enthusiasm", "Joy, Inspiration, Music, Motivation, Readiness",
     "Your Enthusiasm can Inspire Others to Follow you. Choose your Helpers Well and Set Things in Motion while the Mood is Right. Make Sure that your Energy is Guided by a Clear Plan.",
     "The Wise Kings Made Music to Honour Merit and Offered it to Heaven and to their Ancestors."},
    // 17
    {"Sui", "Following", "Adaptation, Flexibility, Rest, Loyalty, Acceptance",
     "To Lead Well you must First Learn to Follow. Adapt to the Demands of the Time and Do Not Insist on your Own Way. Rest when Rest is Due, and your Strength will Return.",
     "The Wise Man Goes Home at Nightfall to Rest and Recover his Strength."},
    // 18
    {"Ku", "Repairing the Decay", "Decay, Repair, Renewal, Responsibility, Reform",
     "Something has been Spoiled through Neglect, and the Fault Lies in the Past. Now is the Time to Put it Right. Think Carefully before you Begin, and Keep Watch after you Finish.",
     "The Wise Man Rouses the People and Renews their Spirit."},
    // 19
    {"Lin", "Approach", "Advance, Promise, Spring, Authority, Care",
     "Good Times are Approaching and your Influence is Growing. Make the Most of them, but Remember that every Spring is Followed by an Autumn. Deal Kindly with Those in your Care.",
     "The Wise Man Never Tires of Teaching, and his Care for Others has No Limit."},
    // 20
    {"Kuan", "Contemplation", "Observation, Reflection, Example, Insight",
     "Stand Back and Look at the Whole Picture before you Act. Others are Watching you, so Let your Conduct be an Example. Quiet Sincerity Teaches more than Words.",
     "The Wise Kings Travelled through the Land, Watched the People and Taught them."},
    // 21
    {"Shih Ho", "Biting Through", "Justice, Decision, Obstacles, Energy, Clarity",
     "An Obstacle Stands between you and your Goal and will Not Go Away by Itself. Bite Through it with Energetic Action. Be Firm but Fair if you must Judge or Punish.",
     "The Wise Kings Made the Penalties Clear and the Laws Firm, so that All Knew where they Stood."},
    // 22
    {"Pi", "Grace", "Beauty, Elegance, Form, Art, Appearance",
     "Grace and Beauty Bring Success in Small Matters. Enjoy Fine Things, but Do Not Mistake the Outward Show for the Heart of the Matter.",
     "The Wise Man Brings Clarity to Everyday Affairs but does Not Settle Grave Questions by Appearance Alone."},
    // 23
    {"Po", "Splitting Apart", "Collapse, Erosion, Decay, Patience, Stillness",
     "The Foundations are being Worn Away and Collapse is Near. This is Not the Time to Act, so Keep Still and Let the Storm Pass. Be Generous to Those who Depend on you.",
     "The Wise Man Makes his Position Secure by Giving Generously to Those Below, as a House Rests on Broad Foundations."},
    // 24
    {"Fu", "The Turning Point", "Return, Renewal, Recovery, Rest, New Beginnings",
     "After a Time of Darkness the Light Returns. Old Friends Come Back and Things Begin to Move again of their Own Accord. Do Not Hurry the Recovery, for New Strength must be Nursed.",
     "The Wise Ruler Closed the Passes at Midwinter and Rested, so that the New Energy could Grow Undisturbed."},
    // 25
    {"Wu Wang", "Innocence", "Sincerity, Spontaneity, Integrity, The Unexpected",
     "Act from a Sincere Heart and without Hidden Motives. Scheming will Bring Misfortune, but Natural, Honest Conduct will Succeed. Expect the Unexpected, and Accept it Calmly.",
     "The Wise Man, Rich in Virtue and in Tune with the Seasons, Nourishes All Living Things."},
    // 26
    {"Ta Ch'u", "Great Restraint", "Accumulation, Restraint, Learning, Strength, Nourishment",
     "Great Energy is being Stored up and Held in Check. Use this Time to Build up your Knowledge and your Reserves. When the Moment Comes you will be Able to Cross the Great Water.",
     "The Wise Man Studies the Sayings and Deeds of the Past to Build his Character."},
    // 27
    {"I", "Nourishment", "Food, Health, Care, Moderation, Speech",
     "Watch what you Take in, in Food, in Words and in Company. See whom a Person Chooses to Nourish, and you will Know their Character. Moderation Keeps Body and Mind Healthy.",
     "The Wise Man Guards his Words and is Moderate in Food and Drink."},
    // 28
    {"Ta Kuo", "Great Excess", "Pressure, Burden, Crisis, Courage, Transition",
     "The Ridgepole Sags under Too Great a Weight. An Exceptional Situation Calls for Exceptional Measures, but Act Gently and Find a Way Out. Do Not be Afraid to Stand Alone if you must.",
     "The Wise Man can Stand Alone without Fear and Leave the World without Regret."},
    // 29
    {"K'an", "The Watery Depths", "Danger, Decline, Caution",
     "Danger upon Danger, like Water Pouring into a Gorge. Stay True to your Inner Values and Keep Moving, as Water Flows on and Never Stops. Take No Risks, and Do Not Despair. Sincerity will Carry you Through.",
     "The Wise Man Holds to Virtue over Time and Keeps on Teaching what he Knows."},
    // 30
    {"Li", "Shining Brightly", "Clarity, Brightness, Dependence, Passion, Intelligence",
     "Like Fire you Need Something to Cling to in Order to Shine. Recognise what you Depend upon and Care for it. Clarity of Mind and a Warm Heart will Light the Way for Others.",
     "The Wise Man Keeps his Brightness Burning and Lights the Four Corners of the World."},
    // 31
    {"Hsien", "Attraction", "Influence, Courtship, Attraction, Receptivity, Marriage",
     "A Time of Mutual Attraction, Favourable for Courtship and Marriage. Keep an Open Mind and Let Others Influence you. Gentle Persuasion Wins more Hearts than Pressure.",
     "The Wise Man Keeps his Mind Free of Pride, so that Others can Reach him."},
    // 32
    {"Heng", "Duration", "Endurance, Commitment, Consistency, Stability",
     "Lasting Success Comes from Steady Effort in a Single Direction. Renew your Commitments and Keep to your Course. Change as the Seasons Change, without Losing your Way.",
     "The Wise Man Stands Firm and Keeps to his Chosen Way."},
    // 33
    {"Tun", "Retreat", "Withdrawal, Strategy, Timing, Dignity",
     "The Forces against you are Gaining Ground. A Timely Retreat is Not Defeat, but a Way to Keep your Strength for Later. Withdraw with Dignity and without Anger.",
     "The Wise Man Keeps Petty People at a Distance, with Reserve rather than Anger."},
    // 34
    {"Ta Chuang", "Great Power", "Power, Strength, Vigour, Justice, Restraint",
     "You have Great Strength at your Command. Use it Only for what is Right, and Do Not Charge Ahead like a Ram at a Hedge. True Power Knows when to Hold Back.",
     "The Wise Man Walks No Path that Goes against what is Right."},
    // 35
    {"Chin", "Progress", "Advancement, Recognition, Promotion, Clarity, Success",
     "A Time of Rapid and Easy Progress, like the Sun Rising over the Earth. Your Efforts will be Seen and Rewarded by Those Above you. Share the Credit and your Rise will Continue.",
     "The Wise Man Lets his Own Good Nature Shine ever more Brightly."},
    // 36
    {"Ming I", "Darkening of the Light", "Adversity, Injury, Concealment, Perseverance, Inner Light",
     "Dark Forces have the Upper Hand and the Good are Wounded. Keep your Light Hidden and your Purpose Steady. Yield on the Outside, but Do Not Give Up what you Believe.",
     "The Wise Man Hides his Light among the Crowd, yet it Still Shines Within."},
    // 37
    {"Chia Jen", "The Family", "Family, Home, Loyalty, Roles, Love",
     "The Home is the Root of every Happiness. Each Member must Know their Place and Play their Part with Love and Loyalty. Order Begins at Home, in your Own Words and Deeds.",
     "The Wise Man Means what he Says and Keeps Faith with his Way of Life."},
    // 38
    {"K'uei", "Opposition", "Estrangement, Contrast, Misunderstanding, Small Matters",
     "Two Sides Pull in Different Directions and Trust is Low. Great Undertakings will Not Succeed Now, though Small Matters Still can. Look for the Common Ground beneath the Differences.",
     "The Wise Man Keeps his Own Character among the Crowd while Sharing what he has in Common with Others."},
    // 39
    {"Chien", "Obstruction", "Obstacle, Hardship, Reflection, Help, Self Improvement",
     "A Dangerous Abyss Lies Ahead and a Steep Mountain Behind. Stop, Look Within and Ask where the Fault Lies. Join Forces with Capable Friends, and Seek the Advice of a Wise Person. The Way Round will be Found.",
     "The Wise Man Looks into Himself and Works on his Own Character."},
    // 40
    {"Hsieh", "Deliverance", "Release, Relief, Forgiveness, Freedom, Return",
     "The Tension is Breaking, like a Thunderstorm Clearing the Air. Finish what Remains to be Done Quickly, then Return to Normal Life. Forgive Old Wrongs and Move On.",
     "The Wise Man Overlooks Mistakes and Lets Old Wrongs be Forgotten."},
    // 41
    {"Sun", "Decrease", "Loss, Simplicity, Sacrifice, Sincerity, Restraint",
     "Times are Lean and Something must be Given Up. Accept Less with a Good Heart, for Sincerity Matters more than Show. Simple Means are Enough if your Intent is Pure.",
     "The Wise Man Masters his Temper and Keeps his Desires in Check."},
    // 42
    {"I", "Increase", "Gain, Growth, Generosity, Opportunity, Progress, Improvement",
     "A Time of Gain when Great Undertakings Succeed. Those Above Give to Those Below, and All Prosper. Act Now while the Wind is in your Favour, for such Times Do Not Last.",
     "When the Wise Man Sees Good he Copies it, and when he Finds a Fault in himself he Puts it Right."},
    // 43
    {"Kuai", "Breakthrough", "Resolution, Determination, Openness, Honesty",
     "Decisive Action will Remove a Stubborn Problem. Speak the Truth Openly, but Do Not Use Force or Act out of Anger. Put your Own House in Order First.",
     "The Wise Man Shares his Wealth with Those Below and does Not Rest on his Past Merits."},
    // 44
    {"Kou", "Coming to Meet", "Temptation, Encounter, Caution",
     "An Unexpected Influence Enters your Life and Seems Harmless at First. Be Wary of Anyone or Anything that Gains Power by Charm Alone. Do Not Commit yourself in Haste.",
     "The Wise Ruler Sends his Commands to the Four Corners of the Land, as the Wind Reaches Everything under Heaven."},
    // 45
    {"Ts'ui", "Gathering Together", "Gathering, Community, Celebration, Preparation, Leadership",
     "People Gather around a Common Centre, and Much can be Achieved Together. A Generous Offering or Gesture Strengthens the Bond. Where Many Gather, be Ready for the Unforeseen.",
     "The Wise Man Keeps his Tools in Good Repair to Face what Cannot be Foreseen."},
    // 46
    {"Sheng", "Pushing Upward", "Ascent, Effort, Growth, Ambition, Promotion",
     "Steady Upward Growth, like a Tree Rising from the Earth. Work Hard, Seek out Those in Authority and Do Not be Afraid. Small Steps Add up to a Great Height.",
     "The Wise Man Gathers Small Deeds One upon Another until they Become Something Great."},
    // 47
    {"K'un", "Oppression", "Exhaustion, Adversity, Restriction, Endurance, Silence",
     "You are Hemmed in and your Resources are Drained. Words will Not Help Now, for No One is Listening. Stay Cheerful and True to yourself. The Hardship will Make you Stronger.",
     "The Wise Man will Risk Everything to Stay True to his Purpose."},
    // 48
    {"Ching", "The Well", "Source, Nourishment, Community, Depth, Renewal",
     "The Well Stays the Same though Towns Change around it. Draw on the Deep Sources that Nourish Everyone, and Do Not Let the Rope Break before the Water is Drawn. Look after what Feeds your Spirit.",
     "The Wise Man Cheers the People at their Work and Urges them to Help One Another."},
    // 49
    {"Ko", "Revolution", "Change, Reform, Transformation, Timing, Renewal",
     "The Old Order is Ready to Give Way. Change is Needed, but Wait until the Time is Ripe. Make Sure that Others Understand why. Then Act Firmly and Leave No Room for Doubt. Regret will Disappear.",
     "The Wise Man Orders the Calendar and Makes the Turning of the Seasons Clear."},
    // 50
    {"Ting", "The Cauldron", "Nourishment, Culture, Refinement, Offering, Transformation",
     "Good Fortune and Great Success. Like Food Transformed in the Cauldron, your Talents can Now Serve a Higher Purpose. Honour what is Worthy, and Let it Nourish Others.",
     "The Wise Man Gives his Fate a Firm Shape by Standing Upright in his Proper Place."},
    // 51
    {"Chen", "The Arousing Thunder", "Shock, Fear, Awakening, Movement, Self Examination",
     "A Sudden Shock Comes like Thunder and Everyone is Startled. Stay Calm and you will Laugh about it Afterwards. Let the Fright Wake you to Set your Life in Order. Those who Keep their Heads will Win Respect.",
     "The Wise Man Puts his Life in Order and Examines Himself with Due Awe."},
    // 52
    {"Ken", "Keeping Still", "Stillness, Meditation, Rest, Calm, Boundaries",
     "Be Still like a Mountain, Stop Thinking beyond the Present and Rest your Restless Mind. Action is Right Only when it Comes from Inner Calm.",
     "The Wise Man Keeps his Thoughts within the Bounds of his Present Situation."},
    // 53
    {"Chien", "Gradual Progress", "Development, Patience, Marriage, Steady Growth",
     "Progress Comes Slowly, like a Tree Growing on a Mountain. Follow the Proper Steps and Do Not Rush, above All in Matters of Marriage. What Grows Slowly Lasts Long.",
     "The Wise Man Dwells in Dignity and Goodness, and so Slowly Improves the Ways of Others."},
    // 54
    {"Kuei Mei", "The Marrying Maiden", "Subordination, Affection, Propriety, Tact",
     "You are in a Position Not of your Own Choosing, and must Act with Tact and Reserve. Pushing Forward Now would Bring Misfortune. Affection is Sweet, but Keep the End in Mind.",
     "The Wise Man Sees what is Passing in the Light of what Endures."},
    // 55
    {"Feng", "Abundance", "Abundance, Fullness, Success, Brilliance, Greatness",
     "A Time of Fullness and Peak Success. Be Glad, like the Sun at Midday, but Know that every Peak is Followed by Decline. Act Decisively while the Light is Full.",
     "The Wise Man Settles Disputes and Carries out Justice with Clarity and Force."},
    // 56
    {"Lu", "The Wanderer", "Travel, Strangers, Caution, Restlessness, Modesty",
     "You are a Stranger in a Strange Place. Be Modest and Careful, Keep to Good Company and Do Not Outstay your Welcome. Small Things will Go Well.",
     "The Wise Man is Clear and Careful in Judgement and Lets No Dispute Drag on."},
    // 57
    {"Sun", "The Gentle Wind", "Penetration, Gentleness, Persistence, Influence, Adaptability",
     "Like the Wind, a Gentle but Steady Influence Reaches Everywhere. Have a Clear Goal and Keep Working towards it Quietly. Seek Advice from Someone you Respect.",
     "The Wise Man Makes his Wishes Known Far and Wide and then Carries them out."},
    // 58
    {"Tui", "The Joyous", "Joy, Pleasure, Friendship, Conversation, Sincerity",
     "Joy Shared is Joy Doubled. Enjoy Good Company and Lively Talk, but Let your Cheerfulness Rest on Firm Values, for Pleasure without Substance Soon Fades.",
     "The Wise Man Meets with his Friends to Talk, Study and Practise Together."},
    // 59
    {"Huan", "Dispersion", "Dissolution, Release, Unity, Spirituality, Travel",
     "Hardness and Selfishness are Melting, as Ice Thaws in Spring. Break Down the Barriers that Divide People and Unite them in a Shared Cause. A Good Time for a Long Journey.",
     "The Wise Man Honours the Divine and Builds Places of Worship, Gathering Scattered Hearts Together."},
    // 60
    {"Chieh", "Limitation", "Limits, Moderation, Thrift, Discipline, Measure",
     "Set Sensible Limits on your Spending and your Time. Too Little Restraint Wastes your Strength, but Limits that are Too Harsh cannot be Kept. Find the Middle Way.",
     "The Wise Man Sets Fair Measures and Considers what Right Conduct Truly is."},
    // 61
    {"Chung Fu", "Inner Truth", "Sincerity, Trust, Understanding, Influence, Openness",
     "Sincerity can Move even the Most Stubborn Heart. Understand Others from Within, without Prejudice, and they will Respond. A Good Time to Cross the Great Water.",
     "The Wise Man Weighs Disputes with Care and is Slow to Condemn."},
    // 62
    {"Hsiao Kuo", "Small Excess", "Care, Detail, Humility, Modesty, Small Steps",
     "Attend to Small Things and Do Not Attempt Great Ones. Like a Bird that should Not Fly Too High, Stay Close to the Ground. Be a Little Too Modest, a Little Too Careful, a Little Too Thrifty.",
     "The Wise Man Errs on the Side of Respect in Conduct, Grief in Mourning and Thrift in Spending."},
    // 63
    {"Chi Chi", "Already Done", "Completion, Order, Vigilance, Transition",
     "The Task is Complete and Everything is in its Proper Place. Now is the Time to be Careful, for Order Easily Slips back into Disorder. Attend to the Small Details.",
     "The Wise Man Thinks of Misfortune before it Comes and Guards against it."},
    // 64
    {"Wei Chi", "Not Yet Done", "Transition, Hope, Caution, Unfinished Business, Promise",
     "Success is Near but the Crossing is Not Yet Made. Move Carefully, like an Old Fox on the Ice, and Do Not Get your Tail Wet at the Last Moment. Everything is Still Possible.",
     "The Wise man Takes Care to Tell Things Apart, so that Each Finds its Proper Place."},
};
// clang-format on

} // namespace

// Copies the table into the four arrays. The table itself is constant data and ready before any
// code runs, but the arrays are global objects whose construction order against those of other
// source files is not fixed by C++. Call this from normal start-up code and not from another
// global's initialiser. No lock is taken, so the call has to finish before another thread reads
// the arrays. A second call would write the same texts again and add nothing.
void FillHexagramTexts()
{
    // The 64 here, the size of the table and the upper bound of the arrays belong together. A 65th
    // row would not compile, but a deleted row would: the later hexagrams would each move down one
    // slot and the last slot would get empty strings, with only the separator in its reading.
    for (int h = 0; h < 64; ++h) {
        // Row h is King Wen number h + 1. With h = 28 the row is number 29, so slot 28 receives
        // "K'an", "The Watery Depths", "Danger, Decline, Caution" and the reading about water in a
        // gorge. The King Wen order is not the binary order of the lines: six solid lines are
        // number 1 and six broken lines number 2, so a bit pattern cannot serve as h.
        const HexagramText &t = Hexagrams[h];
        // fromLatin1 turns each byte into one character and stops at the terminating zero. The
        // table keeps to plain ASCII, for which this is exact. An accented letter or a curly quote
        // saved as UTF-8 takes several bytes and would show up as several wrong characters, so
        // such a text would need fromUtf8 here.
        HexagramNames(h) = QString::fromLatin1(t.name);
        // The QString holds its own converted copy, so later changes to an array slot cannot reach
        // the constant table, and the table remains the one place where the wording is kept.
        HexagramTitles(h) = QString::fromLatin1(t.title);
        // Copied as a single string and not split here, so the commas and the order of the
        // keywords reach the reader just as they are typed in the table.
        HexagramKeywords(h) = QString::fromLatin1(t.keywords);
        // The advice and the wise man's conduct are read apart at the one colon.
        HexagramReadings(h) = QString::fromLatin1(t.advice) + QStringLiteral(" : ") + QString::fromLatin1(t.wise);
    }
}

} // namespace QvGlobal
